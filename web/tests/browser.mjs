// Opens the built page from disk in Debian's Chromium, driven by
// playwright-core, which never downloads a browser of its own.
import { chromium } from "playwright-core";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

export const siteFolder = resolve(process.env.MENSORA_SITE || join(import.meta.dirname, "../../build-web/site"));
export const pageUrl = (query = "") => pathToFileURL(join(siteFolder, "index.html")).href + query;

// A browser with a profile of its own, which is removed when it closes.
// Everything that would talk to the network unasked is off.
export async function openBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "mensora-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.MENSORA_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: [
      ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : []),
      "--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync",
    ],
    viewport: { width: 620, height: 620 },
  });
  const requests = [];
  context.on("request", (request) => requests.push(request.url()));
  return {
    context,
    requests,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page at the circle page, ready for input.
export async function openPage(browser, query = "") {
  const page = browser.context.pages()[0] || (await browser.context.newPage());
  await page.goto(pageUrl(query));
  await page.waitForSelector("#TMainForm[data-ready]");
  return page;
}

// The page opened anew on empty storage, as each test starts.
export async function openCleanPage(browser) {
  await (await openPage(browser)).evaluate(() => localStorage.clear());
  const page = await openPage(browser);
  page.setDefaultTimeout(5000);
  return page;
}

// The id of the control that has the keyboard focus.
export const focusedId = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);
