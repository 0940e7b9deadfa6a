// The decimal mark typed into the page's entries: a comma refused with its
// box where the page writes the point, the keypad's decimal key, and a mark
// typed over a selection that holds the mark.
import { test, before, after, beforeEach } from "node:test";
import assert from "node:assert/strict";
import { openBrowser, openCleanPage, openPage, pageUrl, focusedId as focusedIdOf } from "./browser.mjs";

let browser;
let page;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser.close();
});
beforeEach(async () => {
  page = await openCleanPage(browser);
});

const focusedId = () => focusedIdOf(page);
const boxOpen = async () => (await page.$("#MessageBox[open]")) !== null;

// Types `before` into the entry key by key, selects it all if asked, then
// types `keys`.
async function typeInto(entry, before, selectAll, keys) {
  await page.focus(`#${entry}`);
  await page.keyboard.type(before);
  if (selectAll) await page.keyboard.press("Control+A");
  await page.keyboard.type(keys);
}

// The page writes the point in English; the comma is never dropped there.
const commas = [
  { name: "into an empty entry", before: "", selectAll: false },
  { name: "after a digit", before: "2", selectAll: false },
  { name: "after a point", before: "2.5", selectAll: false },
  { name: "over the whole text", before: "2.5", selectAll: true },
];

for (const row of commas) {
  test(`a comma typed ${row.name} is refused with its box; the entry keeps its text and the focus`, async () => {
    await page.click("#TabSheet2Tab");
    await typeInto("GOAinput1", row.before, row.selectAll, ",");
    await page.waitForSelector("#MessageBox[open]");
    assert.equal(await page.textContent("#MessageCaption"), "Information");
    assert.equal(await page.textContent("#MessageText"), "Decimals are written with a point.");
    await page.click("#MessageOK");
    assert.equal(await page.inputValue("#GOAinput1"), row.before);
    assert.equal(await focusedId(), "GOAinput1");
    // The keys go on into the entry: the point where the comma was meant.
    await page.keyboard.type(row.selectAll ? ".5" : "7");
    assert.equal(await page.inputValue("#GOAinput1"), row.selectAll ? ".5" : row.before + "7");
  });
}

test("what one input brings after a refused comma is not typed", async () => {
  await page.focus("#CIRCInput1");
  await page.keyboard.insertText("2,5");
  await page.waitForSelector("#MessageBox[open]");
  await page.click("#MessageOK");
  assert.equal(await page.inputValue("#CIRCInput1"), "2");
  assert.equal(await focusedId(), "CIRCInput1");
});

// Keys typed before the model runs are held; once the comma among them has
// opened its box, those after it are not typed.
test("a comma among the keys held until the model runs stops them with its box", async () => {
  const early = await browser.context.newPage();
  try {
    await early.addInitScript(() => {
      const instantiate = WebAssembly.instantiate;
      const held = new Promise((resolve) => { window.releaseModel = resolve; });
      WebAssembly.instantiate = (...made) => held.then(() => instantiate.apply(WebAssembly, made));
    });
    await early.goto(pageUrl());
    await early.waitForFunction(() => performance.getEntriesByName("mensora-ready").length > 0);
    await early.keyboard.type("2,5");
    await early.evaluate(() => window.releaseModel());
    await early.waitForSelector("#MessageBox[open]");
    assert.equal(await early.textContent("#MessageText"), "Decimals are written with a point.");
    await early.click("#MessageOK");
    assert.equal(await early.inputValue("#CIRCInput1"), "2");
    assert.equal(await early.evaluate(() => document.activeElement.id), "CIRCInput1");
  } finally {
    await early.close();
  }
});

// German, French and Spanish layouts print a comma on the keypad's decimal
// key; it types the page's mark, as in the window.
test("the keypad's decimal key types the point", async () => {
  await page.focus("#CIRCInput1");
  await page.keyboard.type("2");
  await page.dispatchEvent("#CIRCInput1", "keydown", { key: ",", code: "NumpadDecimal", cancelable: true });
  await page.keyboard.type("5");
  assert.equal(await page.inputValue("#CIRCInput1"), "2.5");
  assert.equal(await boxOpen(), false);
});

// The one-mark rule looks at the text as the key leaves it, in every
// language; the comma languages take either key, and the comma in silence.
const selections = [
  { lang: "en", before: "2.5", keys: ".5", shown: ".5", answer: "3.14" },
  { lang: "de", before: "2,5", keys: ".5", shown: ",5", answer: "3,14" },
  { lang: "de", before: "2,5", keys: ",5", shown: ",5", answer: "3,14" },
  { lang: "fr", before: "2,5", keys: ",5", shown: ",5", answer: "3,14" },
  { lang: "es", before: "2.5", keys: ",5", shown: ",5", answer: "3,14" },
];

for (const row of selections) {
  test(`${row.lang}: "${row.keys}" typed over the whole of "${row.before}" replaces it, mark and all`, async () => {
    page = await openPage(browser, `?lang=${row.lang}`);
    await typeInto("CIRCInput1", row.before, true, row.keys);
    assert.equal(await page.inputValue("#CIRCInput1"), row.shown);
    assert.equal(await boxOpen(), false);
    await page.click("#Defaults1");
    await page.click("#DP2");
    assert.equal(await page.$eval("#CIRCAnswer", (answer) => answer.value), row.answer);
  });
}
