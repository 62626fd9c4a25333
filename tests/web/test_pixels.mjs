// At a device pixel ratio of 1 each window's canvas holds exactly the pixels the in-memory display
// holds after the same steps (reference/steps.txt): the cover, a diagram, the page arrows, the
// keyboard, the test-point window with a model, the About window. Inside the JPEG pictures a
// channel may differ by a little: the WebAssembly libjpeg-turbo is built without SIMD, and its
// plain C floating-point IDCT and colour conversion round a few values otherwise than the
// x86 SIMD code of the machine's own libjpeg-turbo. Everything else is equal to the bit.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtemp, rm, access } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { promisify } from "node:util";

import { launchBrowser } from "./support/browser.mjs";
import {
  FORMS, canvasPixels, clickAt, newTab, openCorvuline, pressKey, readPpm, readSteps, windowState,
} from "./support/corvuline_page.mjs";
import { referenceProgram, siteFolder, testsFolder } from "./support/environment.mjs";
import { startSiteServer } from "./support/site_server.mjs";

const stepsFile = path.join(testsFolder, "reference", "steps.txt");
let browser, server, referenceFolder;
let largestPictureDifference = 0;

before(async () => {
  referenceFolder = await mkdtemp(path.join(tmpdir(), "corvuline-web-reference-"));
  await promisify(execFile)(referenceProgram(), [stepsFile, referenceFolder]);
  server = await startSiteServer(siteFolder());
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (referenceFolder) await rm(referenceFolder, { recursive: true, force: true });
});

// Where each window shows JPEG pictures (client coordinates), and how far a channel may stray
// there.
const JPEG_AREAS = {
  Form1: [{ left: 176, top: 8, width: 449, height: 449 }],
  Form2: [{ left: 0, top: 0, width: 600, height: 425 }],
  Form3: [{ left: 128, top: 8, width: 465, height: 633 }],
};
const JPEG_TOLERANCE = 2;

// The first pixels that differ more than allowed, for the failure message, and the largest
// difference of a channel inside the pictures.
function differences(actual, expected, form) {
  const found = [];
  let largest = 0;
  const inPicture = (x, y) => JPEG_AREAS[form].some(
    (r) => x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height);
  for (let i = 0; i < expected.rgb.length; i += 3) {
    if (actual.rgb.compare(expected.rgb, i, i + 3, i, i + 3) === 0) continue;
    const x = (i / 3) % expected.width;
    const y = Math.floor(i / 3 / expected.width);
    const delta = Math.max(...[0, 1, 2].map((c) => Math.abs(actual.rgb[i + c] - expected.rgb[i + c])));
    if (inPicture(x, y)) largest = Math.max(largest, delta);
    if ((!inPicture(x, y) || delta > JPEG_TOLERANCE) && found.length < 5)
      found.push(`(${x}, ${y}): ${[...actual.rgb.subarray(i, i + 3)]} instead of ${[...expected.rgb.subarray(i, i + 3)]}`);
  }
  return { found, largest };
}

async function compareSnapshot(page, name) {
  let compared = 0;
  for (const [form, index] of Object.entries(FORMS)) {
    const file = path.join(referenceFolder, `${name}.${form}.ppm`);
    const shownThere = await access(file).then(() => true, () => false);
    const state = await windowState(page, index);
    assert.equal(state.shown, shownThere, `${name}: ${form} shown in the page and in memory alike`);
    if (!shownThere) continue;
    const expected = await readPpm(file);
    const actual = await canvasPixels(page, index);
    assert.deepEqual([actual.width, actual.height], [expected.width, expected.height], `${name}: ${form}'s size`);
    const { found, largest } = differences(actual, expected, form);
    assert.deepEqual(found, [], `${name}: ${form}'s pixels`);
    largestPictureDifference = Math.max(largestPictureDifference, largest);
    ++compared;
  }
  assert.ok(compared > 0, `${name}: no window compared`);
}

test("the canvases hold the in-memory display's pixels after the same steps", async () => {
  const page = await newTab(browser, { width: 1024, height: 768, ratio: 1 });
  await openCorvuline(page, server.url());
  let snapshots = 0;
  for (const [verb, a, b, c] of await readSteps(stepsFile)) {
    if (verb === "click") await clickAt(page, FORMS[a], Number(b), Number(c));
    else if (verb === "key") await pressKey(page, b);
    else if (verb === "snapshot") {
      await compareSnapshot(page, a);
      ++snapshots;
    } else throw new Error(`unknown step ${verb}`);
  }
  assert.ok(snapshots >= 8);
  console.log(`largest difference of a channel inside the JPEG pictures: ${largestPictureDifference}`);
  assert.deepEqual(page.record.errors, []);
});
