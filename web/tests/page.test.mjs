// The page in a real browser: the answers and messages of each page, each
// language, the tape across a reload, and no request beyond the folder.
import { test, before, after, beforeEach } from "node:test";
import assert from "node:assert/strict";
import { openBrowser, openCleanPage, openPage, pageUrl, siteFolder, focusedId as focusedIdOf } from "./browser.mjs";
import { pathToFileURL } from "node:url";
import { readFileSync } from "node:fs";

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

const tabs = ["TabSheet1Tab", "TabSheet2Tab", "TabSheet3Tab", "TabSheet4Tab"];
const lists = ["CIRC", "GOA", "GOSA", "GOV"];
const entries = ["CIRCInput", "GOAinput", "GOSAinput", "GOVinput"];
const answers = ["CIRCAnswer", "GOAanswer", "GOSAanswer", "GOVanswer"];
const calculateButtons = ["CalcButtonCirc", "CalcButtonArea", "CalcButtonSArea", "CalcButtonVolume"];

async function chooseDecimals(count) {
  await page.click("#Defaults1");
  await page.click(`#DP${count}`);
}

async function pickShape(pageIndex, shape) {
  await page.click(`#${tabs[pageIndex]}`);
  await page.click(`#${lists[pageIndex]}Item${shape}`);
}

// Types each entry's text key by key, as a pupil does.
async function typeEntries(pageIndex, texts) {
  for (let i = 0; i < texts.length; ++i) {
    if (!texts[i]) continue;
    await page.focus(`#${entries[pageIndex]}${i + 1}`);
    await page.keyboard.type(texts[i]);
  }
}

async function calculate(pageIndex) {
  await page.click(`#${calculateButtons[pageIndex]}`);
}

const focusedId = () => focusedIdOf(page);
// Each record of the Working dialog, its lines joined.
const recordLines = () => page.$$eval("#WorkingRecords li .lines",
  (items) => items.map((item) => [...item.children].map((line) => line.textContent).join("\n")));
const answerOf = (pageIndex) => page.$eval(`#${answers[pageIndex]}`, (answer) => answer.value);

// page, shape, typed texts, decimals, answer; or the message and the entry
// that then has the focus.
const calculations = [
  { name: "circumference", page: 0, shape: 0, typed: ["2.5"], decimals: 2, answer: "15.71" },
  { name: "diameter, ten places", page: 0, shape: 1, typed: ["10"], decimals: 10, answer: "3.1830988618" },
  { name: "circumference, no places", page: 0, shape: 0, typed: ["1"], decimals: 0, answer: " 6" },
  { name: "no radius", page: 0, shape: 0, typed: [""], decimals: 2, message: "Please input the length of the radius!", focus: "CIRCInput1" },
  { name: "circle area, largest", page: 1, shape: 0, typed: ["9999999999"], decimals: 2, answer: "314159265296147470777.61" },
  { name: "sector", page: 1, shape: 1, typed: ["45", "10"], decimals: 2, answer: "39.27" },
  { name: "trapezium", page: 1, shape: 7, typed: ["2", "4", "3"], decimals: 2, answer: "9.00" },
  { name: "ring area, ten places", page: 1, shape: 9, typed: ["1", "3"], decimals: 10, answer: "6.2831853072" },
  { name: "no trapezium height", page: 1, shape: 7, typed: ["1", "2", ""], decimals: 2, message: "Please input the perpendicular height!", focus: "GOAinput3" },
  { name: "cuboid surface", page: 2, shape: 1, typed: ["2", "3", "4"], decimals: 2, answer: "52.00" },
  { name: "sphere surface, ten places", page: 2, shape: 5, typed: ["100"], decimals: 10, answer: "125663.7061435917" },
  { name: "pyramid surface", page: 2, shape: 3, typed: ["2", "3"], decimals: 2, answer: "16.65" },
  { name: "no cuboid breadth", page: 2, shape: 1, typed: ["7", "7", ""], decimals: 2, message: "Please input the breadth of the base!", focus: "GOSAinput3" },
  { name: "cone volume", page: 3, shape: 6, typed: ["3", "4"], decimals: 2, answer: "37.70" },
  { name: "sphere volume, largest", page: 3, shape: 5, typed: ["9999999999"], decimals: 2, answer: "4188790203529753923306604255127.02" },
  { name: "cylinder, long", page: 3, shape: 4, typed: ["45842842", "54837"], decimals: 2, answer: "362048395801260401552.58" },
  { name: "no cuboid length", page: 3, shape: 1, typed: ["2", "", "4"], decimals: 2, message: "Please input the length of the base!", focus: "GOVinput2" },
  { name: "sector beyond a whole turn", page: 1, shape: 1, typed: ["400", "2"], decimals: 2, message: "The angle of a sector cannot be more than 360 degrees.", focus: "GOAinput1" },
  { name: "torus tube thicker than twice its radius", page: 2, shape: 7, typed: ["1", "3"], decimals: 2, message: "The thickness h of the tube cannot be more than twice the radius r.", focus: "GOSAinput2" },
  { name: "torus whose diameters disagree", page: 3, shape: 9, typed: ["1", "2", "5"], decimals: 2, message: "The outer diameter d2 must be the diameter d1 of the hole plus twice the thickness h of the tube.", focus: "GOVinput3" },
  { name: "barrel with ends wider than its middle", page: 3, shape: 8, typed: ["1", "3", "2"], decimals: 2, message: "The end diameter d1 cannot be larger than the middle diameter d2.", focus: "GOVinput2" },
];

for (const row of calculations) {
  test(`calculation: ${row.name}`, async () => {
    await pickShape(row.page, row.shape);
    await typeEntries(row.page, row.typed);
    // A decimal choice works the page out again, and so shows a missing
    // measure's message too.
    if (!row.message) await chooseDecimals(row.decimals);
    await calculate(row.page);
    if (row.message) {
      await page.waitForSelector("#MessageBox[open]");
      assert.equal(await page.textContent("#MessageCaption"), "Information");
      assert.equal(await page.textContent("#MessageText"), row.message);
      await page.click("#MessageOK");
      assert.equal(await focusedId(), row.focus);
      assert.equal(await answerOf(row.page), "");
    } else {
      assert.equal(await answerOf(row.page), row.answer);
      assert.equal(await focusedId(), `${entries[row.page]}1`);
    }
  });
}

test("a decimal choice works the answer out again and is kept for the next visit", async () => {
  await typeEntries(0, ["2.5"]);
  await calculate(0);
  assert.equal(await answerOf(0), "16");
  await chooseDecimals(3);
  assert.equal(await answerOf(0), "15.708");
  assert.equal(await page.getAttribute("#DP3", "aria-checked"), "true");
  page = await openPage(browser);
  assert.equal(await page.getAttribute("#DP3", "aria-checked"), "true");
  await typeEntries(0, ["1"]);
  await calculate(0);
  assert.equal(await answerOf(0), "6.283");
});

test("keys pass the entry rules: a leading zero, a second point, letters", async () => {
  await page.focus("#CIRCInput1");
  await page.keyboard.type("0x1.5.0");
  assert.equal(await page.inputValue("#CIRCInput1"), "1.50");
  await page.keyboard.press("Home");
  await page.keyboard.press("Delete");
  assert.equal(await page.inputValue("#CIRCInput1"), ".50");
});

// A page of its own whose model's WebAssembly is held back until the test
// lets it go (`releaseModel()`), at its first view.
async function openWithModelHeld() {
  const early = await browser.context.newPage();
  await early.addInitScript(() => {
    const instantiate = WebAssembly.instantiate;
    const held = new Promise((resolve) => { window.releaseModel = resolve; });
    WebAssembly.instantiate = (...made) => held.then(() => instantiate.apply(WebAssembly, made));
  });
  await early.goto(pageUrl());
  await early.waitForFunction(() => performance.getEntriesByName("mensora-ready").length > 0);
  return early;
}

test("keys and a click before the model runs wait, then go through it in order", async () => {
  const early = await openWithModelHeld();
  try {
    assert.equal(await early.evaluate(() => document.activeElement.id), "CIRCInput1");
    await early.keyboard.type("0x2.5.x56");
    await early.keyboard.press("Backspace");
    await early.click("#CalcButtonCirc");
    // Nothing is shown that the model has not given.
    assert.equal(await early.inputValue("#CIRCInput1"), "");
    assert.equal(await early.$eval("#CIRCAnswer", (answer) => answer.value), "");
    await early.evaluate(() => window.releaseModel());
    await early.waitForSelector("#TMainForm[data-ready]");
    assert.equal(await early.inputValue("#CIRCInput1"), "2.55");
    assert.equal(await early.$eval("#CIRCAnswer", (answer) => answer.value), "16");
    assert.equal(await early.evaluate(() => document.activeElement.id), "CIRCInput1");
  } finally {
    await early.close();
  }
});

test("a paste that is no number is refused with its message", async () => {
  await page.focus("#CIRCInput1");
  await page.evaluate(() => {
    const input = document.getElementById("CIRCInput1");
    const pasted = new DataTransfer();
    pasted.setData("text/plain", "abc");
    input.dispatchEvent(new InputEvent("beforeinput", { inputType: "insertFromPaste", dataTransfer: pasted, cancelable: true, bubbles: true }));
  });
  await page.waitForSelector("#MessageBox[open]");
  assert.equal(await page.textContent("#MessageText"), "The pasted text is not a number.");
  await page.click("#MessageOK");
  assert.equal(await page.inputValue("#CIRCInput1"), "");
  assert.equal(await focusedId(), "CIRCInput1");
});

test("a pasted negative measure gets its box on Calculate, in the page's language", async () => {
  page = await openPage(browser, "?lang=de");
  await pickShape(1, 4);
  await typeEntries(1, ["3"]);
  await page.focus("#GOAinput2");
  await page.evaluate(() => {
    const input = document.getElementById("GOAinput2");
    const pasted = new DataTransfer();
    pasted.setData("text/plain", "-4");
    input.dispatchEvent(new InputEvent("beforeinput", { inputType: "insertFromPaste", dataTransfer: pasted, cancelable: true, bubbles: true }));
  });
  assert.equal(await page.inputValue("#GOAinput2"), "-4");
  await calculate(1);
  await page.waitForSelector("#MessageBox[open]");
  assert.equal(await page.textContent("#MessageText"), "Ein Maß kann nicht negativ sein.");
  await page.click("#MessageOK");
  assert.equal(await focusedId(), "GOAinput2");
  assert.equal(await answerOf(1), "");
});

test("the cylinder's box: the total surface while ticked", async () => {
  await pickShape(2, 4);
  await typeEntries(2, ["2", "5"]);
  await chooseDecimals(2);
  await page.click("#WithEnds");
  await calculate(2);
  assert.equal(await answerOf(2), "87.96");
});

// The circumference for r = 2.5 at two places in each language: the
// title, the tab, the message and the number as the language writes them;
// then the Area page's title, whose text comes with the model.
const languages = [
  { lang: "en", typed: "2.5", answer: "15.71", title: "Circumference of a Circle", message: "Please input the length of the radius!", areaTitle: "Area of a Circle" },
  { lang: "de", typed: "2,5", answer: "15,71", title: "Umfang eines Kreises", message: "Bitte die Länge des Radius eingeben!", areaTitle: "Flächeninhalt eines Kreises" },
  { lang: "fr", typed: "2,5", answer: "15,71", title: "Périmètre d'un cercle", message: "Veuillez saisir la longueur du rayon\u00a0!", areaTitle: "Aire d'un disque" },
  { lang: "es", typed: "2.5", answer: "15,71", title: "Longitud de la circunferencia", message: "¡Introduce la longitud del radio!", areaTitle: "Área de un círculo" },
];

for (const row of languages) {
  test(`language ${row.lang}`, async () => {
    page = await openPage(browser, `?lang=${row.lang}`);
    assert.equal(await page.getAttribute("html", "lang"), row.lang);
    assert.equal(await page.textContent("#name01"), row.title);
    await calculate(0);
    await page.waitForSelector("#MessageBox[open]");
    assert.equal(await page.textContent("#MessageText"), row.message);
    await page.click("#MessageOK");
    await typeEntries(0, [row.typed]);
    await chooseDecimals(2);
    assert.equal(await answerOf(0), row.answer);
    await page.click(`#${tabs[1]}`);
    assert.equal(await page.textContent("#Name1"), row.areaTitle);
  });
}

test("the tape keeps its records across a reload, and the working shows them", async () => {
  await typeEntries(0, ["2.5"]);
  await chooseDecimals(2);
  await pickShape(1, 3);
  await typeEntries(1, ["3"]);
  await calculate(1);
  page = await openPage(browser);
  const stored = await page.evaluate(() => localStorage.getItem("mensora.tape"));
  assert.match(stored, /^time,page,shape,measures,decimals,answer,working,unit\r\n/);
  assert.equal(stored.trim().split("\r\n").length, 3);
  await page.click("#Working1");
  assert.deepEqual(await recordLines(), [
    "Circumference of a Circle\nr = 2.5\nc = 2πr\nc = 2 × π × 2.5\n= 5π\n≈ 15.71",
    "Area of a Square\na = 3\nA = a²\nA = 3²\n= 9.00",
  ]);
  // The title and the answer asked for stand in bold.
  assert.deepEqual(await page.$$eval("#WorkingRecords li .bold", (lines) => lines.map((line) => line.textContent)),
    ["Circumference of a Circle", "≈ 15.71", "Area of a Square", "= 9.00"]);
});

test("the tape keeps the newest 1,000 records and moves older ones to the archive", async () => {
  await page.evaluate(() => {
    let csv = "time,page,shape,measures,decimals,answer,working\r\n";
    for (let i = 0; i < 1000; ++i) csv += `2026-01-01T00:00:00+00:00,Area,Area of a Square,a = ${i + 1},0,1,a × a = 1\r\n`;
    localStorage.setItem("mensora.tape", csv);
  });
  page = await openPage(browser);
  await typeEntries(0, ["1"]);
  await calculate(0);
  const tape = await page.evaluate(() => localStorage.getItem("mensora.tape"));
  const archive = await page.evaluate(() => localStorage.getItem("mensora.tape.archive"));
  assert.equal(tape.trim().split("\r\n").length, 1001);
  assert.match(tape, /Square,a = 2,/);
  assert.doesNotMatch(tape, /Square,a = 1,/);
  assert.equal(archive, "time,page,shape,measures,decimals,answer,working,unit\r\n2026-01-01T00:00:00+00:00,Area,Area of a Square,a = 1,0,1,a × a = 1,\r\n");
});

test("Help opens as a dialog and closes with OK only", async () => {
  await page.keyboard.press("F1");
  await page.waitForSelector("#HelpForm[open]");
  assert.equal(await focusedId(), "HelpForm-OKButton");
  await page.keyboard.press("Escape");
  assert.ok(await page.$("#HelpForm[open]"));
  await page.click("#HelpForm-OKButton");
  assert.equal(await page.$("#HelpForm[open]"), null);
});

test("the controls carry the window's names", async () => {
  // A calculator page's controls are built when it is first shown.
  for (const tab of tabs) await page.click(`#${tab}`);
  for (const id of ["CIRCInput1", "GOAinput2", "CalcButtonArea", "GOVanswer", "DP3", "Working1", "GOAItem0", "HelpForm-Panel1",
    "HelpForm-Image2", "OxUrlLabel1", "OxUrlLabel2"]) {
    assert.equal(await page.$$eval(`[id="${id}"]`, (found) => found.length), 1, id);
  }
  assert.equal(await page.$$eval('input[name="GOA"]', (items) => items.length), 10);
});

// The window's place tables of the title band, the About page and the Help
// window: { form: [[name, parent, x, y, width, height]] }.
function windowPlaces() {
  const header = readFileSync(new URL("../../layouts/form_places.h", import.meta.url), "utf8");
  const forms = {};
  for (const [, form, body] of header.matchAll(/namespace (\w+)_places \{([\s\S]*?)\} \/\/ namespace/g)) {
    forms[form] = [...body.matchAll(/\{"(\w+)", "(\w*)", \{(\d+), (\d+), (\d+), (\d+)\}\}/g)]
      .map(([, name, parent, ...rect]) => [name, parent, ...rect.map(Number)]);
  }
  return forms;
}

test("the title band, the About page and the Help window stand where the window's tables put them", async () => {
  const forms = windowPlaces();
  assert.deepEqual(Object.keys(forms), ["main", "about", "help"]);
  // Each control from its parent's outer corner, as the window places it;
  // a form's own frame (the client area, the Help window) by its size, and
  // the controls in it from inside its border.
  const frames = ["ClientArea", "HelpForm"];
  const measure = (controls, prefix) => page.evaluate(([controls, prefix, frames]) => {
    const byName = (name) => document.getElementById(name === "HelpForm" ? name : prefix + name);
    return controls.map(([name, parent]) => {
      const target = byName(name);
      if (frames.includes(name)) return [name, parent, target.clientWidth, target.clientHeight];
      const box = target.getBoundingClientRect();
      const outer = byName(parent);
      const origin = outer.getBoundingClientRect();
      const [left, top] = frames.includes(parent) ? [outer.clientLeft, outer.clientTop] : [0, 0];
      return [name, parent, box.left - origin.left - left, box.top - origin.top - top, box.width, box.height];
    });
  }, [controls, prefix, frames]);
  const expected = (controls) => controls.map((control) => (frames.includes(control[0]) ? [...control.slice(0, 2), ...control.slice(4)] : control));
  assert.deepEqual(await measure(forms.main, ""), expected(forms.main));
  await page.click("#TabSheet5Tab");
  assert.deepEqual(await measure(forms.about, ""), expected(forms.about));
  await page.keyboard.press("F1");
  await page.waitForSelector("#HelpForm[open]");
  assert.deepEqual(await measure(forms.help, "HelpForm-"), expected(forms.help));
});

test("no request leaves the page's folder", async () => {
  for (let i = 0; i < 4; ++i) await page.click(`#${tabs[i]}`);
  for (let shape = 0; shape < 10; ++shape) await page.click(`#GOVItem${shape}`);
  await page.click("#TabSheet5Tab");
  const folder = pathToFileURL(siteFolder).href + "/";
  const outside = browser.requests.filter((url) => !url.startsWith(folder) && !url.startsWith("data:") && !url.startsWith("blob:"));
  assert.deepEqual(outside, []);
  assert.ok(browser.requests.some((url) => url === pageUrl()));
});

// The built page carries its style sheet and first scripts inside it, let
// in by their hashes: a hash gone stale shows as a policy error here.
test("the page starts in each language with no error, its own inline scripts and style let in", async () => {
  const errors = [];
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  page.on("pageerror", (error) => errors.push(error.message));
  for (const lang of ["en", "de"]) {
    await openPage(browser, `?lang=${lang}`);
    assert.equal(await page.$eval("#MainMenu1", (menu) => getComputedStyle(menu).display), "flex");
  }
  assert.deepEqual(errors, []);
});

test("the accessibility tree: radios in a named group, labelled entries, the answer as a status", async () => {
  const tree = await page.locator("#TabSheet1").ariaSnapshot();
  for (const node of ['group "Shape"', 'radio "Circumference" [checked]', 'radio "Diameter"', 'textbox "r = length of radius"',
    'status "Answer"', 'button "Calculate"', 'img "Formula: 2 pi r"']) {
    assert.ok(tree.includes(node), `${node} in\n${tree}`);
  }
  await pickShape(1, 1);
  const area = await page.locator("#TabSheet2").ariaSnapshot();
  assert.ok(area.includes('textbox "a = angle of sector"') && area.includes('textbox "r = length of radius"'), area);
});

test("Save downloads the tape as CSV, as the tape file holds it, or as text", async () => {
  await typeEntries(0, ["2.5"]);
  await chooseDecimals(2);
  await page.click("#Working1");
  for (const [button, name, first] of [["#SaveCsv", "working.csv", /^time,page,shape,measures,decimals,answer,working,unit$/],
    ["#SaveText", "working.txt", /^\d\d? [A-Z][a-z]{2} \d{4}, \d\d:\d\d · Circumference & Diameter$/]]) {
    await page.click("#SaveWorking");
    const [download] = await Promise.all([page.waitForEvent("download"), page.click(button)]);
    assert.equal(download.suggestedFilename(), name);
    const text = readFileSync(await download.path(), "utf8");
    assert.match(text.split(/\r?\n/)[0], first);
    assert.match(text, /≈ 15\.71/);
  }
});

test("Clear asks first: No, Escape and its letter keep the tape, Yes empties it", async () => {
  await typeEntries(0, ["2"]);
  await calculate(0);
  await page.click("#Working1");
  const recordCount = () => page.$$eval("#WorkingRecords li", (items) => items.length);
  const storedLines = () => page.evaluate(() => localStorage.getItem("mensora.tape").trim().split("\r\n").length);
  for (const answer of [() => page.click("#ClearNo"), () => page.keyboard.press("Escape"), () => page.keyboard.press("n")]) {
    await page.click("#ClearWorking");
    await page.waitForSelector("#ClearWorkingDialog[open]");
    assert.equal(await page.textContent("#ClearQuestion"), "Clear the tape? Every record of the working is removed.");
    assert.equal(await focusedId(), "ClearNo");
    await answer();
    assert.equal(await page.$eval("#ClearWorkingDialog", (dialog) => dialog.open), false);
    assert.equal(await recordCount(), 1);
    assert.equal(await storedLines(), 2);
  }
  await page.click("#ClearWorking");
  await page.keyboard.press("y");
  assert.equal(await recordCount(), 0);
  assert.equal(await storedLines(), 1);
});

test("the question's buttons in Qt's own words for each language", async () => {
  for (const [lang, yes, no] of [["en", "Yes", "No"], ["de", "Ja", "Nein"], ["fr", "Oui", "Non"], ["es", "Sí", "No"]]) {
    page = await openPage(browser, `?lang=${lang}`);
    assert.deepEqual([await page.textContent("#ClearYes"), await page.textContent("#ClearNo")], [yes, no]);
  }
});

test("Print prints the records alone", async () => {
  await typeEntries(0, ["2"]);
  await calculate(0);
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => ++window.printed;
  });
  await page.click("#Working1");
  await page.click("#PrintWorking");
  assert.equal(await page.evaluate(() => window.printed), 1);
  await page.emulateMedia({ media: "print" });
  const shown = (selector) => page.$eval(selector, (target) => target.getClientRects().length > 0);
  assert.equal(await shown("#TMainForm"), false);
  assert.equal(await shown("#PrintWorking"), false);
  assert.equal(await shown("#WorkingRecords li"), true);
  assert.match(await page.innerText("#WorkingRecords"), /Circumference of a Circle\nr = 2\n/);
  await page.emulateMedia({ media: "screen" });
});

const unitPlaces = () => page.evaluate(() => MENSORA_DATA.pages[1].places);
const placeOf = (id) => page.$eval(`#${id}`, (shown) => [shown.offsetLeft, shown.offsetTop, shown.offsetWidth, shown.offsetHeight]);

test("the unit menu: the unit beside the answer and in the working, kept for the next visit", async () => {
  // By the keys: Alt and the underlined letter, the arrows, Escape, Enter.
  await page.keyboard.press("Alt+n");
  assert.equal(await focusedId(), "UnitNone");
  await page.keyboard.press("Escape");
  assert.equal(await page.isHidden("#UnitMenu"), true);
  assert.equal(await focusedId(), "Units1");
  await page.keyboard.press("Alt+n");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  assert.equal(await focusedId(), "UnitCM");
  await page.keyboard.press("Enter");
  assert.equal(await page.getAttribute("#UnitCM", "aria-checked"), "true");
  assert.equal(await page.getAttribute("#UnitNone", "aria-checked"), "false");
  assert.equal(await focusedId(), "CIRCInput1");

  await pickShape(1, 0);
  await typeEntries(1, ["2"]);
  await chooseDecimals(2);
  const places = await unitPlaces();
  assert.equal(await page.textContent("#GOAunit"), "cm²");
  assert.deepEqual(await placeOf("GOAunit"), places.answerUnit);
  assert.deepEqual(await placeOf("GOAanswer"), places.answerBesideUnit);
  await page.click("#Working1");
  assert.deepEqual(await recordLines(), ["Area of a Circle\nr = 2 cm\nA = πr²\nA = π × 2²\n= 4π\n≈ 12.57 cm²"]);
  assert.match(await page.evaluate(() => localStorage.getItem("mensora.tape")), /,cm²\r\n$/);

  page = await openPage(browser);
  assert.equal(await page.getAttribute("#UnitCM", "aria-checked"), "true");
  assert.equal(await page.textContent("#CIRCUnit"), "cm");
  // In the open menu, an item's underlined letter chooses it.
  await page.keyboard.press("Alt+n");
  await page.keyboard.press("n");
  await page.click("#TabSheet2Tab");
  assert.equal(await page.isHidden("#GOAunit"), true);
  assert.deepEqual(await placeOf("GOAanswer"), places.answer);
  page = await openPage(browser);
  assert.equal(await page.getAttribute("#UnitNone", "aria-checked"), "true");
});

test("the first view, before the model runs, shows the stored unit beside the answer", async () => {
  await page.evaluate(() => localStorage.setItem("mensora.unit", "ft"));
  const early = await openWithModelHeld();
  try {
    const places = await early.evaluate(() => MENSORA_DATA.pages[0].places);
    assert.equal(await early.textContent("#CIRCUnit"), "ft");
    assert.deepEqual(await early.$eval("#CIRCAnswer", (shown) => [shown.offsetLeft, shown.offsetTop, shown.offsetWidth, shown.offsetHeight]),
      places.answerBesideUnit);
  } finally {
    await early.close();
  }
});

test("a stored unit that is none of the menu's is no unit", async () => {
  await page.evaluate(() => localStorage.setItem("mensora.unit", "parsec"));
  page = await openPage(browser);
  assert.equal(await page.getAttribute("#UnitNone", "aria-checked"), "true");
  assert.equal(await page.isHidden("#CIRCUnit"), true);
  await typeEntries(0, ["1"]);
  await calculate(0);
  assert.equal(await answerOf(0), " 6");
});

test("a decimal choice replaces the record of the answer it works out again; a Calculate adds one", async () => {
  await typeEntries(0, ["2.5"]);
  await calculate(0);
  await chooseDecimals(3);
  await chooseDecimals(4);
  page = await openPage(browser);
  const stored = () => page.evaluate(() => localStorage.getItem("mensora.tape").trim().split("\r\n").slice(1));
  assert.deepEqual((await stored()).map((line) => line.split(",")[5]), ["15.7080"]);
  await page.click("#Working1");
  assert.deepEqual((await recordLines()).map((lines) => lines.split("\n").pop()), ["≈ 15.7080"]);
  await page.click("#CloseWorking");
  await typeEntries(0, ["2.5"]);
  await calculate(0);
  await chooseDecimals(1);
  assert.deepEqual((await stored()).map((line) => line.split(",")[5]), ["15.7080", "15.7"]);
});

// A record's heading: its time as the window writes it in each language,
// the clock time of the record's own offset, then its page.
const headings = [
  { lang: "en", time: "2026-09-06T23:35:00+10:00", heading: "6 Sep 2026, 23:35 · Area" },
  { lang: "de", time: "2026-03-16T09:05:00-05:00", heading: "16. März 2026, 09:05 · Area" },
  { lang: "fr", time: "2026-02-01T00:00:59+00:00", heading: "1 févr. 2026, 00:00 · Area" },
  { lang: "es", time: "2026-12-31T12:00:00+01:00", heading: "31 dic 2026, 12:00 · Area" },
  { lang: "en", time: "2026-02-30T12:00:00+01:00", heading: "2026-02-30T12:00:00+01:00 · Area" },
];

for (const row of headings) {
  test(`a record's heading in ${row.lang}: ${row.heading}`, async () => {
    await page.evaluate((time) => localStorage.setItem("mensora.tape",
      `time,page,shape,measures,decimals,answer,working,unit\r\n${time},Area,Area of a Square,a = 3,0,9,a × a = 3 × 3 = 9,\r\n`), row.time);
    page = await openPage(browser, `?lang=${row.lang}`);
    await page.click("#Working1");
    assert.equal(await page.textContent("#WorkingRecords li .heading"), row.heading);
    await page.click("#SaveWorking");
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#SaveText")]);
    assert.equal(readFileSync(await download.path(), "utf8").split(/\r?\n/)[0], row.heading);
  });
}
