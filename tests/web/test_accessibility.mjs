// The browser's accessibility tree names what the windows show: the topics of the page shown as
// one radio group, the buttons (the page arrows and the About photograph among them), and the
// pictures by their topic or model; the modal windows are dialogs; the page's focus follows the
// program's, the keyboard alone closes a modal window, a screen reader's activation of a
// mirrored control clicks it, and axe-core finds nothing to fault on any window.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./support/browser.mjs";
import {
  FORMS, canvasPixels, clickAt, newTab, openCorvuline, pressKey, waitUntilIdle, windowState,
} from "./support/corvuline_page.mjs";
import { siteFolder, testsFolder } from "./support/environment.mjs";
import { startSiteServer } from "./support/site_server.mjs";

const TOPICS_PER_PAGE = 22;
let browser, server, topics;

before(async () => {
  // The topics' captions, in number order, from the catalogue the main window is built from.
  const catalogue = await readFile(
    path.join(testsFolder, "..", "..", "main_window", "topic_catalogue.cpp"), "utf8");
  topics = [...catalogue.matchAll(/topic\((\d+), "([^"]*)"/g)].map((m) => m[2]);
  assert.equal(topics.length, 60);
  server = await startSiteServer(siteFolder());
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const pageTopics = (page) => topics.slice((page - 1) * TOPICS_PER_PAGE, page * TOPICS_PER_PAGE);

// The named nodes of the tree, depth first, as "role: name", each with its checked state.
function flatten(node, out = []) {
  if (!node) return out;
  if (node.name || node.role === "radiogroup") out.push(node);
  for (const child of node.children ?? []) flatten(child, out);
  return out;
}

async function tree(page) {
  return flatten(await page.accessibility.snapshot({ interestingOnly: true }));
}

const named = (nodes, role) => nodes.filter((n) => n.role === role).map((n) => n.name);

test("the topics of the page shown, the buttons and the pictures are named", async () => {
  const page = await newTab(browser);
  await openCorvuline(page, server.url());
  let nodes = await tree(page);
  assert.deepEqual(named(nodes, "radio"), pageTopics(1));
  const groups = await page.$$eval('section.window:not([hidden]) [role="radiogroup"]', (all) =>
    all.map((g) => g.querySelectorAll('[role="radio"]').length));
  assert.deepEqual(groups, [pageTopics(1).length], "a page's topics are one radio group");
  assert.deepEqual(named(nodes, "button").filter((n) => n !== "Close"), ["BB5 TP", "Next page", "ABOUT"]);

  // The mirror lies exactly over the canvas, at the desktop's own figures for the frame.
  const [layer, canvas] = await page.$eval("section.window:not([hidden])", (w) =>
    [w.querySelector(".controls"), w.querySelector("canvas")].map((e) => {
      const r = e.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    }));
  assert.deepEqual(layer, canvas, "the mirror covers the canvas");

  await clickAt(page, FORMS.Form1, 40, 296);
  nodes = await tree(page);
  assert.deepEqual(named(nodes, "image"), ["6630 Camera"]);
  assert.deepEqual(nodes.filter((n) => n.role === "radio" && n.checked === true).map((n) => n.name), ["6630 Camera"]);
  assert.deepEqual(nodes.filter((n) => n.focused).map((n) => n.name), ["6630 Camera"], "the focus follows");

  await activate(page, "Next page");
  nodes = await tree(page);
  assert.deepEqual(named(nodes, "radio"), pageTopics(2));
  assert.deepEqual(named(nodes, "image"), [], "the cover's pictures have no name");

  await clickAt(page, FORMS.Form1, 45, 444); // BB5 TP
  await clickAt(page, FORMS.Form3, 64, 124);
  nodes = await tree(page);
  assert.equal(named(nodes, "radio").length, 0, "the main window is inert while the modal one shows");
  const models = named(nodes, "button").filter((n) => n !== "Close");
  assert.equal(models.length, 15, `the model buttons and EXIT: ${models}`);
  const photograph = named(nodes, "image");
  assert.equal(photograph.length, 1);
  assert.ok(models.includes(photograph[0]), `the photograph is named by its model: ${photograph}`);
  assert.deepEqual(page.record.errors, []);
});

test("a screen reader's activation of a mirrored topic clicks it", async () => {
  const page = await newTab(browser);
  await openCorvuline(page, server.url());
  const cover = await canvasPixels(page, FORMS.Form1);
  await page.evaluate((name) => {
    const radios = [...document.querySelectorAll('[role="radio"]')];
    radios.find((r) => r.textContent === name).click();
  }, topics[16]);
  await waitUntilIdle(page);
  const nodes = await tree(page);
  assert.deepEqual(named(nodes, "image"), [topics[16]]);
  assert.notDeepEqual((await canvasPixels(page, FORMS.Form1)).rgb, cover.rgb);
  const checked = await page.$$eval('[role="radio"][aria-checked="true"]',
    (radios) => radios.map((r) => r.textContent));
  assert.deepEqual(checked, [topics[16]], "the mirror shows the topic checked");
});

// A screen reader's activation of the mirrored control named `name` in the window in use.
async function activate(page, name) {
  await page.evaluate((name) => {
    const all = [...document.querySelectorAll("section.window:not([hidden]):not([inert]) .controls button")];
    const found = all.filter((b) => b.textContent === name);
    if (found.length !== 1) throw new Error(`${found.length} controls named ${name}`);
    found[0].click();
  }, name);
  await waitUntilIdle(page);
}

// What has the page's focus: the mirrored control's name, or the element's kind.
const pageFocus = (page) => page.evaluate(() => {
  const e = document.activeElement;
  if (e.closest(".controls")) return e.textContent;
  return e.className || e.tagName;
});

test("the page arrows reach every topic, and the modal windows are dialogs", async () => {
  const page = await newTab(browser);
  await openCorvuline(page, server.url());
  const headings = (await tree(page)).filter((n) => n.role === "heading");
  assert.deepEqual(headings.map((h) => [h.name, h.level]), [["Corvuline", 1]]);
  const reached = new Set(named(await tree(page), "radio"));
  for (const page2or3 of [2, 3]) {
    await activate(page, "Next page");
    const nodes = await tree(page);
    assert.deepEqual(named(nodes, "radio"), pageTopics(page2or3));
    for (const name of named(nodes, "radio")) reached.add(name);
  }
  assert.equal(reached.size, 60, "every topic is reached without a pointer");
  assert.ok(!named(await tree(page), "button").includes("Next page"), "the last page has no next");
  await activate(page, "Previous page");
  assert.deepEqual(named(await tree(page), "radio"), pageTopics(2));

  for (const [button, form] of [["BB5 TP", FORMS.Form3], ["ABOUT", FORMS.Form2]]) {
    await activate(page, button);
    const caption = (await windowState(page, form)).caption.trim();
    const dialogs = (await tree(page)).filter((n) => n.role === "dialog");
    assert.deepEqual(dialogs.map((d) => d.name), [caption], "one dialog, named by its caption");
    const modal = await page.$$eval('section.window[role="dialog"][aria-modal="true"]:not([hidden])',
      (all) => all.length);
    assert.equal(modal, 1);
    await pressKey(page, "Escape");
    assert.equal((await windowState(page, form)).shown, false, "Escape closes the dialog");
    assert.equal(await pageFocus(page), button, "the page's focus is back on the program's");
  }
  assert.deepEqual(page.record.errors, []);
});

test("the About window's photograph is a button that closes it, its credits read in order", async () => {
  const page = await newTab(browser);
  await openCorvuline(page, server.url());
  await activate(page, "ABOUT");
  const texts = await page.$$eval("section.window:not([hidden]):not([inert]) .controls > *",
    (all) => all.map((e) => e.textContent));
  const creditsStart = texts.indexOf("Big Thank's To :");
  assert.ok(creditsStart > 0, texts.join(" | "));
  assert.deepEqual(texts.slice(creditsStart + 7, creditsStart + 8), ["Special Thank's To :"],
    `the six names follow their heading: ${texts.join(" | ")}`);
  await activate(page, "Close");
  assert.equal((await windowState(page, FORMS.Form2)).shown, false);
  assert.equal(await pageFocus(page), "ABOUT");
});

test("the keyboard alone reaches the close box after the last stop and closes the window", async () => {
  const page = await newTab(browser);
  await openCorvuline(page, server.url());
  assert.equal(await pageFocus(page), "BB5 TP", "the first stop has the focus");
  await pressKey(page, "Tab");
  assert.equal(await pageFocus(page), "ABOUT");
  await pressKey(page, "Enter");
  assert.equal((await windowState(page, FORMS.Form2)).shown, true);
  // The About window has no stop of its own: Tab goes to its close box, and stays there.
  await pressKey(page, "Tab");
  assert.equal(await pageFocus(page), "close-box");
  await pressKey(page, "Tab");
  assert.equal(await pageFocus(page), "close-box");
  await pressKey(page, "Enter");
  assert.equal((await windowState(page, FORMS.Form2)).shown, false);
  assert.equal(await pageFocus(page), "ABOUT");

  await pressKey(page, "ShiftTab");
  assert.equal(await pageFocus(page), "BB5 TP");
  await pressKey(page, "Space");
  const firstStop = await pageFocus(page);
  const stops = [];
  for (let i = 0; i < 16; ++i) {
    await pressKey(page, "Tab");
    stops.push(await pageFocus(page));
  }
  const closeAt = stops.indexOf("close-box");
  assert.equal(stops[closeAt - 1], "EXIT", `the close box follows the last stop: ${stops}`);
  assert.equal(stops[closeAt + 1], firstStop, `and Tab goes on to the first: ${stops}`);
  await pressKey(page, "ShiftTab");
  assert.equal(await pageFocus(page), "close-box", "Shift+Tab from the first stop");
  await pressKey(page, "ShiftTab");
  assert.equal(await pageFocus(page), "EXIT");
  await pressKey(page, "Tab");
  await pressKey(page, "Space");
  assert.equal((await windowState(page, FORMS.Form3)).shown, false, "the close box closed it");
  assert.equal(await pageFocus(page), "BB5 TP");
  assert.deepEqual(page.record.errors, []);
});

// axe-core's rules, run in the page on each window in turn.
async function axeViolations(page) {
  const source = await readFile(path.join(testsFolder, "node_modules", "axe-core", "axe.min.js"), "utf8");
  // Through the browser's own evaluation, which the page's policy leaves alone.
  await page.evaluate(source);
  return page.evaluate(async () => {
    const result = await globalThis.axe.run(document, { resultTypes: ["violations"] });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  });
}

test("axe-core finds nothing to fault on the main, test-point and About windows", async () => {
  const page = await newTab(browser);
  await openCorvuline(page, server.url());
  await activate(page, "6630 Camera");
  assert.deepEqual(await axeViolations(page), [], "the main window");
  await activate(page, "BB5 TP");
  await activate(page, "5500");
  assert.deepEqual(await axeViolations(page), [], "the test-point window");
  await pressKey(page, "Escape");
  await activate(page, "ABOUT");
  assert.deepEqual(await axeViolations(page), [], "the About window");
});
