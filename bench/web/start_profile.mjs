// Where the web build's start goes, for people (no pass or fail). With the site kept by its
// service worker, it prints:
// - the program's own start, from the module's instance to its first pixels on a canvas, and the
//   first frame after navigation (medians);
// - the same with the browser's optimising recompilation of hot WebAssembly functions held off
//   (a V8 flag for diagnosis that no user has): the difference is what that work, done on other
//   threads while the program starts, takes from the program on this machine;
// - the functions the browser compiled on their first call during one start (it compiles each
//   function of the module only when it is first called, on the page's thread, so this is part
//   of the program's start), and those it recompiled with its optimising compiler on other
//   threads: how many, how long in all and the longest, named when the module has a name section
//   (a build linked with --profiling-funcs). The times are V8's own, wall-clock: on a busy machine
//   they include the time a thread waited for a core.
//
// usage: node bench/web/start_profile.mjs [SITE_FOLDER] [RUNS]
//   (default build/web/site, 15 runs); needs the web tests' node modules (scripts/setup.sh --web).
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { launchBrowser } from "../../tests/web/support/browser.mjs";
import { startSiteServer, whenServiceWorkerControls } from "../../tests/web/support/site_server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? path.join(here, "..", "..", "build", "web", "site"));
const runs = Number(process.argv[3] ?? 15);
// V8 recompiles a function once it has run "enough"; this budget is never used up in a start.
const NO_RECOMPILATION = "--js-flags=--wasm-tiering-budget=2000000000";

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Records, in the page, when the module's instance is made, when a canvas first gets pixels and
// when the frame after that is drawn.
function watchStart(page) {
  return page.evaluateOnNewDocument(() => {
    globalThis.startMarks = {};
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = (...args) =>
      instantiate(...args).then((result) => {
        startMarks.instance = performance.now();
        return result;
      });
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      if (startMarks.put === undefined) {
        startMarks.put = performance.now();
        requestAnimationFrame(() => { startMarks.frame = performance.now(); });
      }
      return put.apply(this, args);
    };
  });
}

async function keepSite(browser, url) {
  const page = await browser.newPage();
  await page.goto(url, { waitUntil: "load" });
  await whenServiceWorkerControls(page);
  await page.close();
}

async function oneStart(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await watchStart(page);
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => globalThis.startMarks.frame !== undefined, { timeout: 30_000 });
  const marks = await page.evaluate(() => globalThis.startMarks);
  await page.close();
  return marks;
}

async function starts(args) {
  const browser = await launchBrowser({ args });
  const server = await startSiteServer(site);
  try {
    await keepSite(browser, server.url());
    const program = [], frame = [];
    for (let i = 0; i < runs; ++i) {
      const marks = await oneStart(browser, server.url());
      program.push(marks.put - marks.instance);
      frame.push(marks.frame);
    }
    return `program ${median(program).toFixed(1)} ms, first frame ${median(frame).toFixed(1)} ms`;
  } finally {
    await server.close();
    await browser.close();
  }
}

// Function names from the module's name section (function index -> name), if it has one.
async function functionNames() {
  const bytes = await readFile(path.join(site, "corvuline.wasm"));
  const names = new Map();
  let at = 8;
  const leb = () => {
    let value = 0, shift = 0, byte;
    do {
      byte = bytes[at++];
      value += (byte & 0x7f) * 2 ** shift;
      shift += 7;
    } while (byte & 0x80);
    return value;
  };
  while (at < bytes.length) {
    const id = bytes[at++];
    const size = leb();
    const end = at + size;
    if (id === 0) {
      const nameLength = leb();
      const section = bytes.toString("utf8", at, at + nameLength);
      at += nameLength;
      while (section === "name" && at < end) {
        const sub = bytes[at++];
        const subEnd = leb() + at;
        if (sub === 1) {
          for (let count = leb(); count > 0; --count) {
            const index = leb();
            const length = leb();
            names.set(index, bytes.toString("utf8", at, at + length));
            at += length;
          }
        }
        at = subEnd;
      }
    }
    at = end;
  }
  return names;
}

// The browser's compilations during one start, from V8's own report of each: those on a
// function's first call (its baseline compiler) and the optimising recompilations.
async function compilations() {
  const browser = await launchBrowser({
    args: ["--js-flags=--trace-wasm-compilation-times"],
  });
  const server = await startSiteServer(site);
  // The browser's output arrives in chunks that may end inside a line.
  let output = "";
  const collect = (chunk) => { output += chunk; };
  try {
    await keepSite(browser, server.url());
    browser.process().stdout.on("data", collect);
    await oneStart(browser, server.url());
  } finally {
    browser.process().stdout.off("data", collect);
    await server.close();
    await browser.close();
  }
  const names = await functionNames();
  const byCompiler = { Liftoff: [], TurboFan: [] };
  for (const line of output.split("\n")) {
    const match = /#(\d+) using (Liftoff|TurboFan), took (\d+) .*bodysize (\d+)/.exec(line);
    if (!match) continue;
    const [, index, compiler, micros, size] = match;
    byCompiler[compiler].push({ ms: micros / 1000, size: Number(size),
      name: names.get(Number(index)) ?? `function ${index}` });
  }
  for (const list of Object.values(byCompiler)) list.sort((a, b) => b.ms - a.ms);
  return byCompiler;
}

function report(title, compiled, where, shown) {
  const ms = compiled.reduce((sum, c) => sum + c.ms, 0);
  const kb = compiled.reduce((sum, c) => sum + c.size, 0) / 1024;
  console.log(`${title}: ${compiled.length} functions, ${kb.toFixed(0)} kB of code, ` +
    `${ms.toFixed(1)} ms ${where}`);
  for (const c of compiled.slice(0, shown))
    console.log(`  ${c.ms.toFixed(1).padStart(7)} ms  ${c.name} (${c.size} bytes)`);
}

console.log(`${site}, medians of ${runs} starts:`);
console.log(`  as served:                                 ${await starts([])}`);
console.log(`  optimising recompilation held off (V8 flag): ${await starts([NO_RECOMPILATION])}`);
const { Liftoff, TurboFan } = await compilations();
report("compiled on first call during one start", Liftoff, "on the page's thread", 8);
report("optimising recompilations until the first frame", TurboFan, "on the compiler's threads", 12);
