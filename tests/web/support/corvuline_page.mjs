// Opens Corvuline's site in a browser tab and works its windows as a user does: by the pointer
// (mouse or touch) at a window's client coordinates, by keys, and by reading each window's canvas
// back. The windows are the page's `section.window` elements in the order the program made them:
// Form1 (main), Form2 (About), Form3 (test points), then any error box.
import { readFile } from "node:fs/promises";

export const FORMS = { Form1: 0, Form2: 1, Form3: 2 };
// Each window's client width as designed, at 96 pixels per inch: the unit of client coordinates.
const DESIGNED_WIDTHS = [633, 600, 601];

// Every request the page makes, every console error and uncaught fault, and every breach of
// its Content-Security-Policy are kept on `page.record`.
async function watch(page) {
  const record = { requests: [], errors: [], violations: [] };
  page.on("request", (request) => record.requests.push(request.url()));
  page.on("pageerror", (error) => record.errors.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error") record.errors.push(message.text());
  });
  await page.exposeFunction("corvulineTestViolation", (v) => record.violations.push(v));
  await page.evaluateOnNewDocument(() => {
    document.addEventListener("securitypolicyviolation", (e) =>
      globalThis.corvulineTestViolation(`${e.violatedDirective} ${e.blockedURI}`),
    );
  });
  page.record = record;
}

// A tab of `width` × `height` CSS pixels at `ratio` device pixels each, with a touch screen and
// a phone's page rules where `phone` holds.
export async function newTab(browser, { width = 1024, height = 768, ratio = 1, phone = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport({
    width, height, deviceScaleFactor: ratio, isMobile: phone, hasTouch: phone,
  });
  await watch(page);
  return page;
}

// Navigates and waits until the main window is shown and the program waits for input.
export async function openCorvuline(page, url) {
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(
    () => document.querySelector("section.window:not([hidden])") !== null,
    { timeout: 30_000 },
  );
  await waitUntilIdle(page);
}

// The program has handled every event and drawn, and the screen reader's mirror is up to date:
// it waits for the next one.
export async function waitUntilIdle(page) {
  await page.waitForFunction(
    () => {
      const d = globalThis.corvulineDesktop;
      const mirror = globalThis.corvulineAccessibility;
      return d && d.input.events.length === 0 && d.input.wake !== null && (!mirror || mirror.settled());
    },
    { timeout: 30_000, polling: 20 },
  );
}

// What the page shows of window `index` (FORMS): caption, whether it shows, is in use or inert,
// the page rectangles of its caption bar and canvas (CSS pixels of the viewport) and the canvas's
// own size in device pixels.
export async function windowState(page, index) {
  return page.evaluate((i) => {
    const frame = document.querySelectorAll("section.window")[i];
    if (!frame) return null;
    const rect = (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    };
    const canvas = frame.querySelector("canvas");
    return {
      caption: frame.querySelector(".caption-text").textContent,
      shown: !frame.hidden,
      active: frame.classList.contains("active"),
      inert: frame.inert,
      zIndex: Number(frame.style.zIndex || 0),
      bar: rect(frame.querySelector(".caption")),
      canvas: rect(canvas),
      pixels: { width: canvas.width, height: canvas.height },
    };
  }, index);
}

export async function windowCount(page) {
  return page.evaluate(() => document.querySelectorAll("section.window").length);
}

// How many of the canvas's own pixels make one designed pixel of window `index`: the layout's
// scale at load (1 at a device pixel ratio of 1; near the ratio elsewhere, by the window font's
// measured height).
export async function layoutScale(page, index) {
  const w = await windowState(page, index);
  return w.pixels.width / DESIGNED_WIDTHS[index];
}

// The viewport point of the designed client pixel x, y of window `index`.
export async function pagePoint(page, index, x, y) {
  const w = await windowState(page, index);
  const perDesignedPixel = w.canvas.width / DESIGNED_WIDTHS[index]; // CSS pixels, the fit included
  return {
    x: w.canvas.left + (x + 0.5) * perDesignedPixel,
    y: w.canvas.top + (y + 0.5) * perDesignedPixel,
  };
}

// A click (or a tap, on a touch screen) at client pixel x, y of window `index`.
export async function clickAt(page, index, x, y, { tap = false } = {}) {
  const p = await pagePoint(page, index, x, y);
  if (tap) await page.touchscreen.tap(p.x, p.y);
  else await page.mouse.click(p.x, p.y);
  await waitUntilIdle(page);
}

const KEYS = {
  Tab: ["Tab"], ShiftTab: ["Shift", "Tab"], Enter: ["Enter"], Space: ["Space"], Escape: ["Escape"],
  Left: ["ArrowLeft"], Right: ["ArrowRight"], Up: ["ArrowUp"], Down: ["ArrowDown"],
};

export async function pressKey(page, name) {
  const keys = KEYS[name];
  if (!keys) throw new Error(`no key ${name}`);
  if (keys.length === 2) {
    await page.keyboard.down(keys[0]);
    await page.keyboard.press(keys[1]);
    await page.keyboard.up(keys[0]);
  } else {
    await page.keyboard.press(keys[0]);
  }
  await waitUntilIdle(page);
}

// The canvas of window `index` as { width, height, rgb } (3 bytes a pixel).
export async function canvasPixels(page, index) {
  const { width, height, data } = await page.evaluate((i) => {
    const canvas = document.querySelectorAll("section.window canvas")[i];
    const image = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    const rgb = new Uint8Array(canvas.width * canvas.height * 3);
    for (let p = 0, q = 0; p < image.data.length; p += 4) {
      rgb[q++] = image.data[p];
      rgb[q++] = image.data[p + 1];
      rgb[q++] = image.data[p + 2];
    }
    let text = "";
    for (let k = 0; k < rgb.length; k += 0x8000) text += String.fromCharCode(...rgb.subarray(k, k + 0x8000));
    return { width: canvas.width, height: canvas.height, data: btoa(text) };
  }, index);
  return { width, height, rgb: Buffer.from(data, "base64") };
}

export function pixelAt(image, x, y) {
  const i = (y * image.width + x) * 3;
  return [image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]];
}

// A binary PPM file (P6, 8 bits) as { width, height, rgb }.
export async function readPpm(path) {
  const bytes = await readFile(path);
  const header = bytes.subarray(0, 64).toString("latin1").match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!header) throw new Error(`${path}: not a binary PPM`);
  const [all, width, height] = header;
  return { width: Number(width), height: Number(height), rgb: bytes.subarray(all.length) };
}

// The steps of tests/web/reference/steps.txt, as corvuline-web-reference reads them.
export async function readSteps(path) {
  return (await readFile(path, "utf8"))
    .split("\n")
    .filter((line) => line.trim() && !line.startsWith("#"))
    .map((line) => line.trim().split(/\s+/));
}
