// On a phone (390 × 844 CSS pixels, 3 device pixels to each, a touch screen): the desktop fits the
// page's width, taps work the windows, text is drawn at the device's resolution and the pictures
// are enlarged with smoothing.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { launchBrowser } from "./support/browser.mjs";
import { FORMS, canvasPixels, clickAt, newTab, openCorvuline, windowState } from "./support/corvuline_page.mjs";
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

// The share of RATIO × RATIO blocks (aligned to the layout's pixels) of a region, in layout
// pixels, whose device pixels are not all the same: 0 where the region was drawn at 96 dpi and
// blown up, well above it where it was drawn at the device's resolution or smoothed.
function unevenBlocks(image, { left, top, width, height }) {
  let uneven = 0;
  for (let y = top; y < top + height; ++y)
    for (let x = left; x < left + width; ++x) {
      const first = ((y * RATIO) * image.width + x * RATIO) * 3;
      let same = true;
      for (let dy = 0; dy < RATIO && same; ++dy)
        for (let dx = 0; dx < RATIO && same; ++dx) {
          const i = (((y * RATIO + dy) * image.width) + x * RATIO + dx) * 3;
          same = image.rgb.compare(image.rgb, first, first + 3, i, i + 3) === 0;
        }
      if (!same) ++uneven;
    }
  return uneven / (width * height);
}

test("a phone: the desktop fits the width, taps work, text and pictures are sharp", async () => {
  const page = await newTab(browser, { width: 390, height: 844, ratio: RATIO, phone: true });
  await openCorvuline(page, server.url());

  const main = await windowState(page, FORMS.Form1);
  assert.deepEqual(main.pixels, { width: 633 * RATIO, height: 466 * RATIO }, "drawn at the device's resolution");
  const frame = await page.$eval("section.window", (w) => {
    const r = w.getBoundingClientRect();
    return { left: r.left, right: r.right };
  });
  assert.ok(frame.left >= 0 && frame.right <= 390 && frame.right >= 380, `fits the width: ${JSON.stringify(frame)}`);
  assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 390, "nothing sideways");

  await clickAt(page, FORMS.Form1, 40, 296, { tap: true }); // "6630 Camera"
  const shown = await canvasPixels(page, FORMS.Form1);
  // The topic captions: letters drawn at the device's resolution, not 96-dpi pixels blown up.
  const captions = unevenBlocks(shown, { left: 16, top: 16, width: 140, height: 340 });
  assert.ok(captions > 0.02, `topic captions not drawn at the device's resolution (${captions})`);
  // The diagram: enlarged to its 449 × 449 layout pixels, with smoothing rather than blocks.
  const diagram = unevenBlocks(shown, { left: 176, top: 8, width: 449, height: 449 });
  assert.ok(diagram > 0.3, `the diagram is blocks (${diagram})`);

  await clickAt(page, FORMS.Form1, 45, 444, { tap: true }); // BB5 TP
  const points = await windowState(page, FORMS.Form3);
  assert.ok(points.shown && points.active, "a tap opened the test-point window");
  assert.ok(points.bar.left >= -1 && points.bar.left < 390, "its caption is within reach");
  await clickAt(page, FORMS.Form3, 64, 124, { tap: true });
  const photo = await canvasPixels(page, FORMS.Form3);
  const enlarged = unevenBlocks(photo, { left: 128, top: 8, width: 465, height: 633 });
  assert.ok(enlarged > 0.3, `the photograph is blocks (${enlarged})`);
  await clickAt(page, FORMS.Form3, 64, 628, { tap: true }); // EXIT
  assert.equal((await windowState(page, FORMS.Form3)).shown, false, "a tap on EXIT closed it");
  assert.deepEqual(page.record.errors, []);
});
