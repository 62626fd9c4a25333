// The pictures come beside the module: the windows are built from pictures.bin (every picture's
// head), so the main window shows while pictures-rest.bin, the JPEG pictures' compressed data, is
// still on its way, and a diagram whose bytes have not arrived is drawn once they have. The
// scalable font comes in fonts.bin, read only where its prerendered glyphs do not do (another
// density). A site without any of them, or with a pictures.bin that does not fit the program, says
// so.
import assert from "node:assert/strict";
import { appendFile, cp, mkdtemp, rm, stat } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./support/browser.mjs";
import {
  FORMS, canvasPixels, clickAt, newTab, openCorvuline, pagePoint, waitUntilIdle, windowCount,
  windowState,
} from "./support/corvuline_page.mjs";
import { siteFolder } from "./support/environment.mjs";
import { startSiteServer } from "./support/site_server.mjs";

const CAMERA_6630 = [40, 296]; // a topic of the first page

let browser, work;

before(async () => {
  browser = await launchBrowser();
  work = await mkdtemp(path.join(tmpdir(), "corvuline-web-site-files-"));
});
after(async () => {
  await browser?.close();
  if (work) await rm(work, { recursive: true, force: true });
});

async function diagramOf6630Camera(server) {
  const page = await newTab(browser);
  try {
    await openCorvuline(page, server.url());
    await clickAt(page, FORMS.Form1, ...CAMERA_6630);
    return await canvasPixels(page, FORMS.Form1);
  } finally {
    await page.close();
  }
}

test("the main window shows before the diagrams have arrived, and a diagram waits for its bytes", async () => {
  assert.ok((await stat(path.join(siteFolder(), "pictures-rest.bin"))).size > 0);
  const whole = await startSiteServer(siteFolder());
  const slow = await startSiteServer(siteFolder());
  const release = slow.hold("pictures-rest.bin", 0);
  const page = await newTab(browser);
  try {
    const expected = await diagramOf6630Camera(whole);

    await openCorvuline(page, slow.url());
    assert.equal((await windowState(page, FORMS.Form1)).shown, true, "the main window is up");
    const p = await pagePoint(page, FORMS.Form1, ...CAMERA_6630);
    await page.mouse.click(p.x, p.y);
    await new Promise((resolve) => setTimeout(resolve, 500));
    const waiting = await page.evaluate(() => globalThis.corvulineDesktop.input.wake === null);
    assert.ok(waiting, "the program waits for the diagram's bytes");
    assert.notDeepEqual((await canvasPixels(page, FORMS.Form1)).rgb, expected.rgb,
      "the diagram is not drawn yet");

    release();
    await waitUntilIdle(page);
    assert.deepEqual((await canvasPixels(page, FORMS.Form1)).rgb, expected.rgb,
      "the diagram is drawn as from the whole file");
  } finally {
    release();
    await page.close();
    await whole.close();
    await slow.close();
  }
});

// The text of the error box on top, as a screen reader is told it.
async function errorBoxText(page, caption) {
  const box = await windowState(page, (await windowCount(page)) - 1);
  assert.equal(box.caption.trim(), caption);
  return page.$$eval("section.window:not([hidden]) .controls span",
    (spans) => spans.map((s) => s.textContent).join(" "));
}

// A copy of the site with `change(folder)` made to it, served.
async function changedSite(label, change) {
  const folder = path.join(work, label);
  await cp(siteFolder(), folder, { recursive: true });
  await change(folder);
  return startSiteServer(folder);
}

const siteWithout = (file) => changedSite(`without-${file}`, (folder) => rm(path.join(folder, file)));

// The start-up error box names the file that cannot be read.
async function showsCannotRead(page, file) {
  await page.waitForFunction(() => document.querySelector("section.window:not([hidden])"),
    { timeout: 30_000 });
  await waitUntilIdle(page);
  assert.match(await errorBoxText(page, "Application Error"), new RegExp(`Cannot read ${file}`));
}

test("a site without pictures.bin shows Application Error with the file's name", async () => {
  const server = await siteWithout("pictures.bin");
  const page = await newTab(browser);
  try {
    await page.goto(server.url(), { waitUntil: "load" });
    await showsCannotRead(page, "pictures\\.bin");
  } finally {
    await page.close();
    await server.close();
  }
});

// Here the whole file has arrived before the program asks for it: the module is held back until
// then.
test("a pictures.bin longer than the program expects shows Application Error with its name", async () => {
  const server = await changedSite("longer-pictures.bin",
    (folder) => appendFile(path.join(folder, "pictures.bin"), Buffer.alloc(4096, 0xd9)));
  const release = server.hold("corvuline.wasm", 0);
  const page = await newTab(browser);
  try {
    await page.goto(server.url(), { waitUntil: "domcontentloaded" });
    await page.waitForFunction(
      () => globalThis.corvulineSiteFiles?.arrivals.get("pictures.bin")?.ended, { timeout: 30_000 });
    release();
    await showsCannotRead(page, "pictures\\.bin");
  } finally {
    release();
    await page.close();
    await server.close();
  }
});

test("a site without pictures-rest.bin starts, and a diagram says the file is missing", async () => {
  const server = await siteWithout("pictures-rest.bin");
  const page = await newTab(browser);
  try {
    await openCorvuline(page, server.url());
    await clickAt(page, FORMS.Form1, ...CAMERA_6630);
    // Once running, the program's errors are boxes with its title.
    assert.match(await errorBoxText(page, "Corvuline"), /Cannot read pictures-rest\.bin/);
  } finally {
    await page.close();
    await server.close();
  }
});

// Whether the page has started reading the site's file `name`.
const reads = (page, name) =>
  page.evaluate((file) => globalThis.corvulineSiteFiles.arrivals.has(file), name);

test("fonts.bin is read only at a density whose text the prerendered glyphs lack", async () => {
  const server = await startSiteServer(siteFolder());
  try {
    // One tab at a time: a tab behind another draws no frames.
    const designed = await newTab(browser);
    await openCorvuline(designed, server.url());
    await clickAt(designed, FORMS.Form1, 133, 444); // ABOUT: the credits' large text
    await waitUntilIdle(designed);
    assert.equal((await windowState(designed, FORMS.Form2)).shown, true);
    assert.equal(await reads(designed, "fonts.bin"), false, "at a ratio of 1 the font is not read");
    await designed.close();

    const dense = await newTab(browser, { ratio: 2 });
    await openCorvuline(dense, server.url());
    assert.equal(await reads(dense, "fonts.bin"), true, "at a ratio of 2 it is");
    await dense.close();
  } finally {
    await server.close();
  }
});

test("a site without fonts.bin says so where text needs the font", async () => {
  const server = await siteWithout("fonts.bin");
  const page = await newTab(browser, { ratio: 2 });
  try {
    await page.goto(server.url(), { waitUntil: "load" });
    await showsCannotRead(page, "fonts\\.bin");
  } finally {
    await page.close();
    await server.close();
  }
});
