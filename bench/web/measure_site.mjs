// Measures the web build, for people (no pass or fail): the size of the program and of the
// site beside the pictures and fonts it carries; the first frame after navigation with the site
// kept by its service worker, beside a minimal page that draws the cover into a canvas, kept and
// served the same way in the same run; the time from a click on a topic whose diagram has been
// shown before to its pixels on the canvas; and the module's memory with every diagram shown, per
// decoded pixel.
//
// usage: node bench/web/measure_site.mjs [SITE_FOLDER] [RUNS]
//   (default build/web/site, 9 runs); needs the web tests' node modules (scripts/setup.sh --web).
import { cp, mkdtemp, readdir, rm, stat } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { launchBrowser } from "../../tests/web/support/browser.mjs";
import {
  FORMS, clickAt, newTab, openCorvuline, pagePoint, waitUntilIdle,
} from "../../tests/web/support/corvuline_page.mjs";
import { startSiteServer, whenServiceWorkerControls } from "../../tests/web/support/site_server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const repository = path.resolve(here, "..", "..");
const site = path.resolve(process.argv[2] ?? path.join(repository, "build", "web", "site"));
const runs = Number(process.argv[3] ?? 9);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1000).toFixed(0)} kB`;

async function folderBytes(folder, keep = () => true) {
  let total = 0;
  for (const entry of await readdir(folder, { recursive: true, withFileTypes: true })) {
    const file = path.join(entry.parentPath ?? entry.path, entry.name);
    if (entry.isFile() && keep(file)) total += (await stat(file)).size;
  }
  return total;
}

async function sizes() {
  const module = (await stat(path.join(site, "corvuline.js"))).size +
    (await stat(path.join(site, "corvuline.wasm"))).size;
  const whole = await folderBytes(site);
  const assets = path.join(repository, "assets");
  const pictures =
    (await folderBytes(path.join(assets, "Form1"))) + (await folderBytes(path.join(assets, "Form2"))) +
    (await folderBytes(path.join(assets, "Form3")));
  // The module carries the bitmap font, the scalable font's prerendered glyphs and the icon; the
  // pictures come beside it in pictures.bin and pictures-rest.bin, the scalable font in fonts.bin.
  const fonts = path.join(assets, "fonts");
  const icon = (await stat(path.join(assets, "MAINICON.ico"))).size;
  const insideModule = icon + (await stat(path.join(fonts, "sserife.fon"))).size +
    (await stat(path.join(fonts, "LiberationSans-Regular.prerendered"))).size;
  const carried = pictures + icon +
    (await folderBytes(fonts, (f) => /\.(ttf|fon|prerendered)$/.test(f)));
  const siteFile = async (name) => kb((await stat(path.join(site, name))).size);
  console.log(`corvuline.js + corvuline.wasm: ${kb(module)}, of which the program without the ` +
    `fonts and icon it carries: ${kb(module - insideModule)} (goal: at most 1500 kB); ` +
    `pictures.bin: ${await siteFile("pictures.bin")}, ` +
    `pictures-rest.bin: ${await siteFile("pictures-rest.bin")}, fonts.bin: ${await siteFile("fonts.bin")}`);
  console.log(`whole site: ${kb(whole)}; pictures and fonts it carries: ${kb(carried)}; ` +
    `ratio ${(whole / carried).toFixed(3)} (goal: at most 1.1)`);
}

// Records, in the page, when a canvas first gets pixels and when the frame after it is drawn.
function watchFirstFrame(page) {
  return page.evaluateOnNewDocument(() => {
    const mark = () => {
      if (globalThis.firstDraw !== undefined) return;
      globalThis.firstDraw = performance.now();
      requestAnimationFrame(() => {
        globalThis.firstFrame = performance.now();
      });
    };
    const proto = CanvasRenderingContext2D.prototype;
    for (const name of ["putImageData", "drawImage"]) {
      const original = proto[name];
      proto[name] = function (...args) {
        const result = original.apply(this, args);
        mark();
        return result;
      };
    }
  });
}

async function firstFrame(browser, url, ready) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await watchFirstFrame(page);
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => globalThis.firstFrame !== undefined, { timeout: 30_000 });
  if (ready) await ready(page);
  const ms = await page.evaluate(() => globalThis.firstFrame);
  const kept = await page.evaluate(() => navigator.serviceWorker.controller !== null);
  await page.close();
  if (!kept) throw new Error(`${url} was not served by its service worker`);
  return ms;
}

async function firstFrames(browser) {
  const work = await mkdtemp(path.join(tmpdir(), "corvuline-bench-"));
  await cp(path.join(here, "minimal_cover"), work, { recursive: true });
  await cp(path.join(repository, "assets", "Form1", "Image62.bmp"), path.join(work, "cover.bmp"));
  const corvuline = await startSiteServer(site);
  const minimal = await startSiteServer(work);
  try {
    // First visits: the workers keep both sites.
    for (const server of [corvuline, minimal]) {
      const page = await browser.newPage();
      await page.goto(server.url(), { waitUntil: "load" });
      await whenServiceWorkerControls(page);
      await page.close();
    }
    const times = { corvuline: [], minimal: [] };
    for (let i = 0; i < runs; ++i) {
      times.corvuline.push(await firstFrame(browser, corvuline.url()));
      times.minimal.push(await firstFrame(browser, minimal.url()));
    }
    const c = median(times.corvuline);
    const m = median(times.minimal);
    console.log(`first frame after navigation, kept by the service worker (median of ${runs}): ` +
      `Corvuline ${c.toFixed(1)} ms, minimal cover page ${m.toFixed(1)} ms, ratio ${(c / m).toFixed(2)} (goal: at most 1.5)`);
    console.log(`  Corvuline: ${times.corvuline.map((t) => t.toFixed(0)).join(" ")}`);
    console.log(`  minimal:   ${times.minimal.map((t) => t.toFixed(0)).join(" ")}`);
  } finally {
    await corvuline.close();
    await minimal.close();
    await rm(work, { recursive: true, force: true });
  }
}

// From the pointer's release on a topic to the end of the putImageData that shows its diagram.
async function clickToDiagram(browser) {
  const server = await startSiteServer(site);
  const page = await newTab(browser);
  await page.evaluateOnNewDocument(() => {
    const original = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      original.apply(this, args);
      globalThis.lastPut = performance.now();
    };
    document.addEventListener("pointerup", (e) => {
      globalThis.releasedAt = e.timeStamp;
    }, true);
  });
  await openCorvuline(page, server.url());
  const topics = [[40, 296], [40, 280]]; // "6630 Camera", "6630 Bluetooth"
  for (const [x, y] of topics) await clickAt(page, FORMS.Form1, x, y); // first showings
  const latencies = [];
  for (let i = 0; i < runs * 4; ++i) {
    const [x, y] = topics[i % 2];
    const p = await pagePoint(page, FORMS.Form1, x, y);
    await page.mouse.click(p.x, p.y);
    await waitUntilIdle(page);
    latencies.push(await page.evaluate(() => globalThis.lastPut - globalThis.releasedAt));
  }
  const sorted = [...latencies].sort((a, b) => a - b);
  console.log(`click to diagram after its first showing (${latencies.length} clicks): median ` +
    `${median(latencies).toFixed(2)} ms, 90th percentile ` +
    `${sorted[Math.floor(sorted.length * 0.9)].toFixed(2)} ms, most ` +
    `${sorted[sorted.length - 1].toFixed(2)} ms (goal: at most 16 ms)`);

  // Memory: the module's memory at start and once every JPEG picture has been decoded and drawn
  // (every diagram, every test-point photograph, the About background), as the Linux figure of
  // bench/window_bench.cpp (BM_MemoryAfterEveryPictureShown) counts it. The module's memory grows
  // in steps and never shrinks, so this is an upper bound of what the pictures took.
  const heap = () => page.evaluate(() => HEAPU8.length); // eslint-disable-line no-undef
  const start = await heap();
  for (let topicPage = 1; topicPage <= 3; ++topicPage) {
    const rows = topicPage === 3 ? 16 : 22;
    for (let row = 1; row <= rows; ++row) await clickAt(page, FORMS.Form1, 40, 16 + 16 * (row - 1) + 8);
    if (topicPage < 3) await clickAt(page, FORMS.Form1, 112, 384);
  }
  await clickAt(page, FORMS.Form1, 45, 444); // BB5 TP
  for (let row = 1; row <= 14; ++row) await clickAt(page, FORMS.Form3, 64, 16 + 32 * (row - 1) + 12);
  await clickAt(page, FORMS.Form3, 64, 628);
  await clickAt(page, FORMS.Form1, 133, 444); // ABOUT
  await clickAt(page, FORMS.Form2, 180, 256);
  const all = await heap();
  const decoded = 60 * 453 * 453 + 14 * 470 * 637 + 909 * 617;
  console.log(`module memory: ${kb(start)} at start, ${kb(all)} with every picture shown: ` +
    `${((all - start) / decoded).toFixed(2)} bytes per decoded pixel at most ` +
    `(Linux: heap_bytes_per_decoded_pixel of build/dev/bench/corvuline_bench_windows ` +
    `--benchmark_filter=Memory)`);
  await page.close();
  await server.close();
}

const browser = await launchBrowser();
try {
  await sizes();
  await firstFrames(browser);
  await clickToDiagram(browser);
} finally {
  await browser.close();
}
