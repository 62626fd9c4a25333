// The browser's accessibility tree names what the windows show: the topics of the page shown as
// one radio group, the buttons, and the pictures by their topic or model; the page's focus
// follows the program's, and a screen reader's activation of a mirrored control clicks it.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { after, before, test } from "node:test";

import { launchBrowser } from "./support/browser.mjs";
import { FORMS, canvasPixels, clickAt, newTab, openCorvuline, waitUntilIdle } from "./support/corvuline_page.mjs";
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
  assert.deepEqual(named(nodes, "button").filter((n) => n !== "Close"), ["BB5 TP", "ABOUT"]);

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

  await clickAt(page, FORMS.Form1, 112, 384); // the forward arrow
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
