// Figures the page's scripts and the C++ or the style sheet both hold, each written in two
// languages: the kinds of queued event and of pointer (the adapter and the desktop), a window's frame (the style
// sheet draws it, the desktop places windows by it) and the start of every cache's name (the
// service worker and the site-file reader). Read from the sources, no browser.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";

import { testsFolder } from "./support/environment.mjs";

const source = (file) => readFile(path.join(testsFolder, "..", "..", file), "utf8");

function match(text, pattern, what) {
  const m = text.match(pattern);
  assert.ok(m, `no ${what}`);
  return m;
}

// "Name = 1, Other, Third = 7" as { Name: 1, Other: 2, Third: 7 }.
function cppEnum(body) {
  const values = {};
  let next = 0;
  for (const item of body.split(",").map((s) => s.trim()).filter(Boolean)) {
    const [name, value] = item.split("=").map((s) => s.trim());
    next = value === undefined ? next : Number(value);
    values[name] = next++;
  }
  return values;
}

function jsObject(body) {
  return Object.fromEntries(
    body.split(",").map((s) => s.trim()).filter(Boolean).map((item) => {
      const [name, value] = item.split(":").map((s) => s.trim());
      return [name, Number(value)];
    }),
  );
}

const pixels = (value) => Number(match(value, /^(\d+)px\b/, `pixels in "${value}"`)[1]);

function cssRule(css, selector) {
  const body = match(css, new RegExp(`(?:^|\\n)${selector.replace(".", "\\.")}\\s*\\{([^}]*)\\}`), `rule ${selector}`)[1];
  return Object.fromEntries(
    body.split(";").map((s) => s.trim()).filter(Boolean).map((d) => d.split(":").map((s) => s.trim())),
  );
}

test("the desktop numbers the kinds of event as the adapter reads them", async () => {
  const cpp = await source("platform/web/web_input.h");
  const js = await source("platform/web/page/event-queue.js");
  const adapter = cppEnum(match(cpp, /enum class EventKind[^{]*\{([^}]*)\}/, "EventKind in web_input.h")[1]);
  const desktop = jsObject(match(js, /const EventKind = Object\.freeze\(\{([^}]*)\}\)/, "EventKind in the desktop")[1]);
  assert.ok(Object.keys(adapter).length >= 7, `read ${JSON.stringify(adapter)}`);
  assert.deepEqual(desktop, adapter);
  // The pointers, by the browser's names in the page and the adapter's in C++.
  const pointers = cppEnum(match(cpp, /enum class PointerKind[^{]*\{([^}]*)\}/, "PointerKind in web_input.h")[1]);
  const pagePointers = jsObject(match(js, /const PointerKind = Object\.freeze\(\{([^}]*)\}\)/, "PointerKind in the desktop")[1]);
  assert.deepEqual(Object.values(pagePointers), Object.values(pointers));
  assert.deepEqual(Object.keys(pagePointers), Object.keys(pointers).map((k) => k.toLowerCase()));
});

test("the desktop places windows by the frame the style sheet draws", async () => {
  const css = await source("platform/web/page/desktop.css");
  const js = await source("platform/web/page/page-fit.js");
  const frame = jsObject(match(js, /const Frame = Object\.freeze\(\{([^}]*)\}\)/, "Frame in the desktop")[1]);
  const window = cssRule(css, ".window");
  const caption = cssRule(css, ".caption");
  assert.equal(window["box-sizing"], "content-box", "the frame's figures are outside the canvas");
  assert.deepEqual(frame, {
    border: pixels(window.border),
    padding: pixels(window.padding),
    caption: pixels(caption.height) + pixels(caption["margin-bottom"]),
  });
});

test("the site-file reader names a version's cache as the service worker does", async () => {
  const worker = await source("web/service-worker.js");
  const reader = await source("web/site-files.js");
  const prefix = match(worker, /const CACHE_PREFIX = "([^"]+)";/, "CACHE_PREFIX in the service worker")[1];
  const cache = match(worker, /const CACHE = ([^;]+);/, "CACHE in the service worker")[1];
  assert.match(cache, /^CACHE_PREFIX \+ /, "the worker's cache is named by the prefix");
  const readerName = match(reader, /this\.cacheName = version \? `([^`$]*)\$\{version\}`/, "the reader's cache name")[1];
  assert.equal(readerName, prefix);
});
