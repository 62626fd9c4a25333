// On a phone (390 × 844 CSS pixels, 3 device pixels to each, a touch screen): the desktop fits the
// page's width, taps work the windows, text is drawn at the device's resolution and the pictures
// are enlarged with smoothing.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { launchBrowser } from "./support/browser.mjs";
import {
  FORMS, canvasPixels, clickAt, layoutScale, newTab, openCorvuline, pagePoint, windowState,
} from "./support/corvuline_page.mjs";
import { siteFolder } from "./support/environment.mjs";
import { startSiteServer } from "./support/site_server.mjs";

const RATIO = 3;
let browser, server;

before(async () => {
  server = await startSiteServer(siteFolder());
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The share of one-pixel runs among the runs of equal pixels along the rows of a region (in
// designed pixels, `scale` canvas pixels each): near 0 where the region was drawn at 96 dpi and
// blown up (every run is at least two device pixels long), well above it where it was drawn at
// the device's resolution or enlarged with smoothing.
function singlePixelRuns(image, scale, { left, top, width, height }) {
  let runs = 0;
  let single = 0;
  const [x0, x1] = [Math.round(left * scale), Math.round((left + width) * scale)];
  for (let y = Math.round(top * scale); y < Math.round((top + height) * scale); ++y) {
    let length = 1;
    for (let x = x0 + 1; x <= x1; ++x) {
      const a = (y * image.width + x - 1) * 3;
      const b = (y * image.width + x) * 3;
      if (x < x1 && image.rgb.compare(image.rgb, a, a + 3, b, b + 3) === 0) {
        ++length;
        continue;
      }
      ++runs;
      if (length === 1) ++single;
      length = 1;
    }
  }
  return single / runs;
}

test("a phone: the desktop fits the width, taps work, text and pictures are sharp", async () => {
  const page = await newTab(browser, { width: 390, height: 844, ratio: RATIO, phone: true });
  await openCorvuline(page, server.url());

  const main = await windowState(page, FORMS.Form1);
  const scale = await layoutScale(page, FORMS.Form1);
  assert.ok(scale > RATIO - 0.5 && scale < RATIO + 0.5, `drawn at the device's resolution: ${scale}`);
  assert.ok(Math.abs(main.pixels.height - 466 * scale) <= 1, "the height scaled as the width");
  const frame = await page.$eval("section.window", (w) => {
    const r = w.getBoundingClientRect();
    return { left: r.left, right: r.right };
  });
  assert.ok(frame.left >= 0 && frame.right <= 390 && frame.right >= 380, `fits the width: ${JSON.stringify(frame)}`);
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 390, "nothing sideways");

  await clickAt(page, FORMS.Form1, 40, 296, { tap: true }); // "6630 Camera"
  const shown = await canvasPixels(page, FORMS.Form1);
  // The topic captions: letters drawn at the device's resolution, not 96-dpi pixels blown up.
  const captions = singlePixelRuns(shown, scale, { left: 16, top: 16, width: 140, height: 340 });
  assert.ok(captions > 0.1, `topic captions not drawn at the device's resolution (${captions})`);
  // The diagram: enlarged to its 449 × 449 layout pixels, with smoothing rather than blocks.
  const diagram = singlePixelRuns(shown, scale, { left: 176, top: 8, width: 449, height: 449 });
  assert.ok(diagram > 0.3, `the diagram is blocks (${diagram})`);

  await clickAt(page, FORMS.Form1, 45, 444, { tap: true }); // BB5 TP
  const points = await windowState(page, FORMS.Form3);
  assert.ok(points.shown && points.active, "a tap opened the test-point window");
  assert.ok(points.bar.left >= -1 && points.bar.left < 390, "its caption is within reach");
  await clickAt(page, FORMS.Form3, 64, 124, { tap: true });
  const photo = await canvasPixels(page, FORMS.Form3);
  const enlarged = singlePixelRuns(photo, await layoutScale(page, FORMS.Form3),
    { left: 128, top: 8, width: 465, height: 633 });
  assert.ok(enlarged > 0.3, `the photograph is blocks (${enlarged})`);
  console.log(`one-pixel runs: captions ${captions.toFixed(3)}, diagram ${diagram.toFixed(3)}, ` +
    `photograph ${enlarged.toFixed(3)}`);
  await clickAt(page, FORMS.Form3, 64, 628, { tap: true }); // EXIT
  assert.equal((await windowState(page, FORMS.Form3)).shown, false, "a tap on EXIT closed it");
  assert.deepEqual(page.record.errors, []);
});

test("turning the phone fits the desktop to the new width, and taps still land", async () => {
  const page = await newTab(browser, { width: 390, height: 844, ratio: RATIO, phone: true });
  await openCorvuline(page, server.url());
  const frameOf = () => page.$eval("section.window", (w) => {
    const r = w.getBoundingClientRect();
    return { left: r.left, right: r.right, width: r.width };
  });
  const portrait = await frameOf();

  const turn = (width, height) => page.setViewport({
    width, height, deviceScaleFactor: RATIO, isMobile: true, hasTouch: true, isLandscape: width > height,
  });
  await turn(844, 390);
  await page.waitForFunction((w) => document.querySelector("section.window").getBoundingClientRect().width > w + 50,
    { timeout: 10_000 }, portrait.width);
  const landscape = await frameOf();
  assert.ok(landscape.left >= 0 && landscape.right <= 844, `fits the width: ${JSON.stringify(landscape)}`);
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 844, "nothing sideways");
  // The window is taller than the page now: the foot of it is reached by scrolling the page.
  const foot = await pagePoint(page, FORMS.Form1, 45, 460);
  await page.evaluate((y) => window.scrollBy(0, y - window.innerHeight + 10), foot.y);
  assert.ok(await page.evaluate(() => window.scrollY > 0), "the page scrolls to the window's foot");
  await clickAt(page, FORMS.Form1, 45, 444, { tap: true }); // BB5 TP
  assert.ok((await windowState(page, FORMS.Form3)).shown, "a tap after turning opened the test-point window");

  await turn(390, 844);
  await page.waitForFunction((w) => Math.abs(document.querySelector("section.window").getBoundingClientRect().width - w) < 1,
    { timeout: 10_000 }, portrait.width);
  const back = await frameOf();
  assert.ok(back.left >= 0 && back.right <= 390, `fits the width again: ${JSON.stringify(back)}`);
  assert.deepEqual(page.record.errors, []);
});
