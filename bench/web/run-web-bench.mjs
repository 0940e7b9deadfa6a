// The browser page's figures, in headless Chromium opened from disk:
// navigation to the circle page ready for input against a bare page with
// one text field (the median of 21 loads of each, taken in turn), in
// English and in each other language, and to
// its model running, which takes the keys held until then; the bytes
// read for the first view, and the time of a page change and a Calculate;
// a page's first showing, which builds its controls, apart.
//
//   node bench/web/run-web-bench.mjs      (after ./project.sh web and npm ci in web/tests)
import { openBrowser, openPage, pageUrl, siteFolder } from "../../web/tests/browser.mjs";
import { statSync } from "node:fs";
import { fileURLToPath, pathToFileURL } from "node:url";
import { join } from "node:path";

const loads = Number(process.env.MENSORA_BENCH_LOADS || 21);
const bareUrl = pathToFileURL(join(import.meta.dirname, "bare.html")).href;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const format = (ms) => ms.toFixed(1) + " ms";

const browser = await openBrowser();
try {
  const page = await openPage(browser);

  // Bytes: every file the first view reads, from a fresh profile.
  browser.requests.length = 0;
  await page.goto(pageUrl());
  await page.waitForSelector("#TMainForm[data-ready]");
  await page.waitForLoadState("load");
  const read = [...new Set(browser.requests)].filter((url) => url.startsWith("file:"));
  const size = (url) => statSync(fileURLToPath(url.split("?")[0])).size;
  const bytes = read.reduce((sum, url) => sum + size(url), 0);
  const fontBytes = read.filter((url) => url.endsWith(".woff2")).reduce((sum, url) => sum + size(url), 0);

  // Ready: from the navigation's start to the page's own mark, in the
  // browser's language (English here) and in each other one, every load of
  // the page followed by one of the bare page.
  const otherLanguages = ["de", "fr", "es"];
  const pageTimes = [];
  const modelTimes = [];
  const bareTimes = [];
  const firstShowings = [];
  const languageTimes = Object.fromEntries(otherLanguages.map((language) => [language, { page: [], bare: [] }]));
  const markTime = (name) => page.evaluate((mark) => performance.getEntriesByName(mark)[0].startTime, name);
  const bareLoad = async () => {
    await page.goto(bareUrl);
    await page.waitForFunction(() => performance.getEntriesByName("bare-ready").length > 0);
    return markTime("bare-ready");
  };
  for (let i = 0; i < loads; ++i) {
    await page.goto(pageUrl());
    await page.waitForSelector("#TMainForm[data-ready]");
    pageTimes.push(await markTime("mensora-ready"));
    modelTimes.push(await markTime("mensora-model"));
    bareTimes.push(await bareLoad());
    for (const language of otherLanguages) {
      await page.goto(pageUrl(`?lang=${language}`));
      await page.waitForSelector("#TMainForm[data-ready]");
      languageTimes[language].page.push(await markTime("mensora-ready"));
      languageTimes[language].bare.push(await bareLoad());
    }
  }
  // Each tab's first showing after the start: the handler and the layout.
  // Loads of their own, as the pictures they read would still be decoded
  // while the next page loads.
  for (let i = 0; i < loads; ++i) {
    await page.goto(pageUrl());
    await page.waitForSelector("#TMainForm[data-ready]");
    firstShowings.push(await page.evaluate(() => Array.from(document.querySelectorAll("[role=tab]")).slice(1).map((tab) => {
      const start = performance.now();
      tab.click();
      void document.body.offsetHeight;
      return performance.now() - start;
    })));
  }

  // A page change and a Calculate: the handler and the layout that follows,
  // each the median of `loads` runs.
  await page.goto(pageUrl());
  await page.waitForSelector("#TMainForm[data-ready]");
  const timed = await page.evaluate((runs) => {
    const changes = [];
    const calculations = [];
    const tab = (n) => document.getElementById("TabSheet" + n + "Tab");
    for (let i = 0; i < runs; ++i) {
      const start = performance.now();
      tab(i % 2 === 0 ? 4 : 1).click();
      void document.body.offsetHeight;
      changes.push(performance.now() - start);
    }
    tab(1).click();
    const entry = document.getElementById("CIRCInput1");
    entry.value = "2.5";
    entry.dispatchEvent(new Event("input"));
    for (let i = 0; i < runs; ++i) {
      const start = performance.now();
      document.getElementById("CalcButtonCirc").click();
      void document.body.offsetHeight;
      calculations.push(performance.now() - start);
    }
    return { changes, calculations };
  }, loads);

  const ready = median(pageTimes);
  const bare = median(bareTimes);
  console.log(`Mensora page in headless Chromium, opened from ${siteFolder}`);
  console.log(`ready for input (median of ${loads} loads): ${format(ready)}; bare page with one text field: ${format(bare)}; ratio ${(ready / bare).toFixed(2)} (budget 2)`);
  console.log("ready in the other languages: " + otherLanguages.map((language) => {
    const times = languageTimes[language];
    return `${language} ${format(median(times.page))}, ratio ${(median(times.page) / median(times.bare)).toFixed(2)}`;
  }).join("; ") + " (each against its own bare loads)");
  console.log(`model running (median): ${format(median(modelTimes))}; keys typed before then wait and go through its entry rules`);
  console.log(`first view: ${read.length} files, ${(bytes / 1024).toFixed(1)} KB read (budget 400 KB), of which fonts ${(fontBytes / 1024).toFixed(1)} KB`);
  const firstShowing = firstShowings[0].map((_, tab) => median(firstShowings.map((times) => times[tab])));
  console.log(`page change (median): ${format(median(timed.changes))}; a page's first showing (median, slowest page): ${format(Math.max(...firstShowing))}; Calculate (median): ${format(median(timed.calculations))} (budget 16 ms each)`);
} finally {
  await browser.close();
}
