// The layer's own error box in the page: a diagram that fails when first drawn shows it over the
// main window and the program goes on after OK; a window that cannot be built at start shows
// "Application Error". Fixture programs (the real one with one picture broken, tests/e2e/
// fixtures/) are served in place of the site's module.
import assert from "node:assert/strict";
import { cp, mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./support/browser.mjs";
import {
  FORMS, canvasPixels, clickAt, newTab, pressKey, waitUntilIdle, windowCount, windowState,
} from "./support/corvuline_page.mjs";
import { fixtureFolder, siteFolder } from "./support/environment.mjs";
import { startSiteServer } from "./support/site_server.mjs";

let browser, work;

before(async () => {
  work = await mkdtemp(path.join(tmpdir(), "corvuline-web-fixtures-"));
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  if (work) await rm(work, { recursive: true, force: true });
});

// The site with the fixture's module in place of the program's.
async function siteWith(fixture) {
  const folder = path.join(work, fixture);
  await cp(siteFolder(), folder, { recursive: true });
  for (const name of ["corvuline.js", "corvuline.wasm"])
    await cp(path.join(fixtureFolder(fixture), name), path.join(folder, name));
  return folder;
}

async function openFixture(fixture) {
  const server = await startSiteServer(await siteWith(fixture));
  const page = await newTab(browser);
  await page.goto(server.url(), { waitUntil: "load" });
  await page.waitForFunction(() => document.querySelector("section.window:not([hidden])"), { timeout: 30_000 });
  await waitUntilIdle(page);
  return { server, page };
}

// The error box: the last window, shown, in use, on top of the others, with the text given.
async function errorBox(page) {
  const index = (await windowCount(page)) - 1;
  const box = await windowState(page, index);
  return { index, ...box };
}

// A weak reference, in the page, to the canvas of the window on top; and whether that canvas
// has been let go after a garbage collection.
async function watchTopCanvas(page) {
  await page.evaluate(() => {
    const frames = document.querySelectorAll("section.window");
    globalThis.watchedCanvas = new WeakRef(frames[frames.length - 1].querySelector("canvas"));
  });
}
async function watchedCanvasLetGo(page) {
  const session = await page.createCDPSession();
  try {
    await session.send("HeapProfiler.collectGarbage");
    await session.send("HeapProfiler.collectGarbage");
  } finally {
    await session.detach();
  }
  return page.evaluate(() => globalThis.watchedCanvas.deref() === undefined);
}

test("a diagram that fails when drawn shows the error box, and the program goes on", async () => {
  const { server, page } = await openFixture("damaged-diagram");
  try {
    assert.equal(await windowCount(page), 3);
    await clickAt(page, FORMS.Form1, 40, 296); // "6630 Camera", whose picture is damaged
    const box = await errorBox(page);
    assert.equal(box.index, 3, "an error box opened");
    assert.ok(box.shown && box.active, "the box is in use");
    assert.ok(box.zIndex > (await windowState(page, FORMS.Form1)).zIndex, "the box is on top");
    assert.equal((await windowState(page, FORMS.Form1)).inert, true, "the main window waits");
    const main = (await windowState(page, FORMS.Form1)).canvas;
    const centre = (r) => [r.left + r.width / 2, r.top + r.height / 2];
    const [bx, by] = centre(box.canvas);
    const [mx, my] = centre(main);
    assert.ok(Math.abs(bx - mx) < 20 && Math.abs(by - my) < 30, "the box stands over the main window");
    await watchTopCanvas(page);

    await pressKey(page, "Enter");
    assert.equal((await errorBox(page)).shown, false, "Enter closed the box");
    assert.ok(await watchedCanvasLetGo(page), "the closed box's canvas is let go");
    const before = await canvasPixels(page, FORMS.Form1);
    await clickAt(page, FORMS.Form1, 40, 280); // "6630 Bluetooth" shows
    assert.notDeepEqual((await canvasPixels(page, FORMS.Form1)).rgb, before.rgb, "the program goes on");
  } finally {
    await page.close();
    await server.close();
  }
});

test("a window that cannot be built shows Application Error", async () => {
  const { server, page } = await openFixture("broken-start");
  try {
    const box = await errorBox(page);
    assert.ok(box.shown && box.active);
    assert.equal(box.caption.trim(), "Application Error");
    assert.equal((await windowState(page, FORMS.Form1)).shown, false, "no main window");
    // OK ends the program: the page says so and no window is left.
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.querySelector(".notice"), { timeout: 10_000 });
    assert.equal(await page.$$eval("section.window:not([hidden])", (w) => w.length), 0);
  } finally {
    await page.close();
    await server.close();
  }
});
