// At a device pixel ratio of 1 each window's canvas holds exactly the pixels the in-memory display
// holds after the same steps (reference/steps.txt): the cover, a diagram, the page arrows, the
// keyboard, the test-point window with a model, the About window.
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

// The first pixels that differ, for the failure message.
function differences(actual, expected) {
  const found = [];
  for (let i = 0; i < expected.rgb.length && found.length < 5; i += 3) {
    if (actual.rgb.compare(expected.rgb, i, i + 3, i, i + 3) !== 0) {
      const p = i / 3;
      found.push(
        `(${p % expected.width}, ${Math.floor(p / expected.width)}): ` +
          `${[...actual.rgb.subarray(i, i + 3)]} instead of ${[...expected.rgb.subarray(i, i + 3)]}`,
      );
    }
  }
  return found;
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
    assert.deepEqual(differences(actual, expected), [], `${name}: ${form}'s pixels`);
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
  assert.deepEqual(page.record.errors, []);
});
