// The windows on the page's desktop: dragged by their caption, stacked with the one in use on
// top, a modal window making the rest of the page inert, the close box, and keys that stay in the
// windows and never scroll the page.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { launchBrowser } from "./support/browser.mjs";
import {
  FORMS, canvasPixels, clickAt, newTab, openCorvuline, pagePoint, pressKey, waitUntilIdle,
  windowState,
} from "./support/corvuline_page.mjs";
import { siteFolder } from "./support/environment.mjs";
import { startSiteServer } from "./support/site_server.mjs";

const BB5_TP = [45, 450];
const ABOUT = [133, 444];
const EXIT = [64, 628];
let browser, server, page;

before(async () => {
  server = await startSiteServer(siteFolder());
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function freshPage() {
  page = await newTab(browser, { width: 1024, height: 768 });
  await openCorvuline(page, server.url());
  return page;
}

async function dragCaption(index, dx, dy) {
  const { bar } = await windowState(page, index);
  const x = bar.left + 40;
  const y = bar.top + bar.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx / 2, y + dy / 2);
  await page.mouse.move(x + dx, y + dy);
  await page.mouse.up();
  await waitUntilIdle(page);
}

test("the main window shows alone at start, titled Corvuline", async () => {
  await freshPage();
  assert.equal(await page.title(), "Corvuline");
  const main = await windowState(page, FORMS.Form1);
  assert.ok(main.shown && main.active);
  assert.match(main.caption, /Corvuline/);
  assert.deepEqual(main.pixels, { width: 633, height: 466 });
  assert.equal((await windowState(page, FORMS.Form2)).shown, false);
  assert.equal((await windowState(page, FORMS.Form3)).shown, false);
  assert.deepEqual(page.record.errors, []);
});

test("at 175 % of a 1920 x 1080 screen the main window opens whole on the page", async () => {
  page = await newTab(browser, { width: 1097, height: 617, ratio: 1.75 });
  await openCorvuline(page, server.url());
  const main = await windowState(page, FORMS.Form1);
  const bottom = main.canvas.top + main.canvas.height;
  // Moved up only as far as it must: its bottom at the page's, its top still well down.
  assert.ok(bottom <= 617 && bottom >= 610, `the window ends at ${bottom}`);
  assert.ok(main.bar.top > 100, `the window starts at ${main.bar.top}`);
});

test("a window dragged by its caption moves and keeps its place for the next showing", async () => {
  await freshPage();
  await clickAt(page, FORMS.Form1, ...BB5_TP);
  const before = await windowState(page, FORMS.Form3);
  assert.ok(before.shown && before.active);
  await dragCaption(FORMS.Form3, 60, 30);
  const moved = await windowState(page, FORMS.Form3);
  assert.equal(Math.round(moved.bar.left - before.bar.left), 60);
  assert.equal(Math.round(moved.bar.top - before.bar.top), 30);
  // The window still takes clicks where it now is, and opens again where it was left.
  await clickAt(page, FORMS.Form3, ...EXIT);
  assert.equal((await windowState(page, FORMS.Form3)).shown, false);
  await clickAt(page, FORMS.Form1, ...BB5_TP);
  const again = await windowState(page, FORMS.Form3);
  assert.deepEqual([again.bar.left, again.bar.top], [moved.bar.left, moved.bar.top]);
  await clickAt(page, FORMS.Form3, ...EXIT);
});

test("while a modal window is up, the main window takes no click and no key", async () => {
  await freshPage();
  await clickAt(page, FORMS.Form1, ...ABOUT);
  const about = await windowState(page, FORMS.Form2);
  const main = await windowState(page, FORMS.Form1);
  assert.ok(about.shown && about.active && !main.active);
  assert.ok(about.zIndex > main.zIndex, "the window in use is on top");
  assert.equal(main.inert, true);

  const mainPixels = await canvasPixels(page, FORMS.Form1);
  // BB5 TP lies below the About window: the click reaches the main window's place on the page.
  const p = await pagePoint(page, FORMS.Form1, ...BB5_TP);
  const inside = (r) => p.x >= r.left && p.x < r.left + r.width && p.y >= r.top && p.y < r.top + r.height;
  const aboutFrame = await page.$eval("section.window:nth-of-type(2)", (f) => {
    const r = f.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  assert.ok(inside(main.canvas) && !inside(aboutFrame), "the point is on the main window alone");
  await page.mouse.click(p.x, p.y);
  // Keys that would press the main window's focused BB5 TP (Tab would reach the About window's
  // close box, which Space presses: test_accessibility.mjs).
  await pressKey(page, "Space");
  await pressKey(page, "Enter");
  await waitUntilIdle(page);
  assert.equal((await windowState(page, FORMS.Form3)).shown, false, "BB5 TP did nothing");
  assert.deepEqual((await canvasPixels(page, FORMS.Form1)).rgb, mainPixels.rgb, "nothing changed");
  const still = await windowState(page, FORMS.Form2);
  assert.ok(still.shown && still.active);

  // The close box closes it as the portrait does; the main window is in use again.
  await page.click("section.window:nth-of-type(2) .close-box");
  await waitUntilIdle(page);
  assert.equal((await windowState(page, FORMS.Form2)).shown, false);
  const after = await windowState(page, FORMS.Form1);
  assert.ok(after.active && !after.inert);
});

// The names of the pictures the test-point window shows, as its mirror for screen readers has them.
const testPointPictures = () =>
  page.$$eval("section.window:nth-of-type(3) [role=img]", (els) => els.map((e) => e.getAttribute("aria-label")));

test("Enter held on BB5 TP opens the test-point window and its repeats press nothing there", async () => {
  await freshPage();
  // BB5 TP, the first tab stop, has the focus; held, the key repeats (KeyboardEvent.repeat).
  await page.keyboard.down("Enter");
  await waitUntilIdle(page);
  for (let i = 0; i < 4; ++i) await page.keyboard.down("Enter");
  await page.keyboard.up("Enter");
  await waitUntilIdle(page);
  const testPoints = await windowState(page, FORMS.Form3);
  assert.ok(testPoints.shown && testPoints.active, "the test-point window opened");
  assert.deepEqual(await testPointPictures(), [], "a repeat pressed the model that has the focus");
  assert.equal((await windowState(page, FORMS.Form2)).shown, false);
  // A fresh press does press it: the photograph of the focused model shows.
  await pressKey(page, "Enter");
  assert.equal((await testPointPictures()).length, 1, "a new Enter showed no photograph");
  assert.deepEqual(page.record.errors, []);
});

test("keys work the windows and never scroll the page or leave it", async () => {
  page = await newTab(browser, { width: 400, height: 300 }); // a page that can scroll
  await openCorvuline(page, server.url());
  assert.ok(await page.evaluate(() => document.documentElement.scrollHeight > innerHeight),
    "the page can scroll");
  // A Tab the page does not keep for the windows moves the browser's focus on.
  await page.evaluate(() => {
    globalThis.tabsLetThrough = 0;
    addEventListener("keydown", (e) => {
      if (e.key === "Tab" && !e.defaultPrevented) ++globalThis.tabsLetThrough;
    });
  });
  // The first tab stop, BB5 TP, has the focus: Enter presses it.
  await pressKey(page, "Enter");
  assert.equal((await windowState(page, FORMS.Form3)).shown, true, "Enter pressed no BB5 TP");
  await pressKey(page, "ShiftTab");
  await pressKey(page, "Enter"); // EXIT, the last tab stop
  assert.equal((await windowState(page, FORMS.Form3)).shown, false, "Shift+Tab, Enter: no EXIT");

  // Tab from BB5 TP to ABOUT and on into the topics: arrows move the mark through a page.
  await clickAt(page, FORMS.Form1, 40, 296); // a topic gets the mark and the focus
  const marked = await canvasPixels(page, FORMS.Form1);
  for (const key of ["Down", "Down", "Space", "Right", "Tab", "Tab", "Tab", "Up"]) await pressKey(page, key);
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0], "the page scrolled");
  const focusInside = await page.evaluate(
    () => document.activeElement === document.body || document.getElementById("desktop").contains(document.activeElement),
  );
  assert.ok(focusInside, "the focus left the windows");
  assert.equal(await page.evaluate(() => globalThis.tabsLetThrough), 0, "a Tab left the windows");
  assert.notDeepEqual((await canvasPixels(page, FORMS.Form1)).rgb, marked.rgb, "the keys changed nothing");
  assert.deepEqual(page.record.errors, []);
});
