// The site as an installable app that works offline: the service worker keeps every file on the
// first visit, the second visit works with the network cut and the server gone, every request goes
// to the site's own origin, the page runs under its Content-Security-Policy with no breach, and a
// new version replaces the kept one whole (a server caught halfway through an update changes
// nothing, nor does a version whose cache is deleted while it installs; a new worker alone is a
// new version). A host that sends index.html's address to the folder's keeps the site as well.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { cp, mkdtemp, readFile, readdir, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { promisify } from "node:util";

import { launchBrowser } from "./support/browser.mjs";
import {
  FORMS, canvasPixels, clickAt, newTab, openCorvuline, windowState,
} from "./support/corvuline_page.mjs";
import { siteFolder, testsFolder } from "./support/environment.mjs";
import { startSiteServer, whenServiceWorkerControls } from "./support/site_server.mjs";

let work;

before(async () => {
  work = await mkdtemp(path.join(tmpdir(), "corvuline-web-offline-"));
});
after(async () => {
  if (work) await rm(work, { recursive: true, force: true });
});

async function keptCaches(page) {
  return page.evaluate(async () => {
    const kept = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      const scope = new URL((await navigator.serviceWorker.getRegistration()).scope).pathname;
      kept[name] = (await cache.keys()).map((r) => new URL(r.url).pathname.slice(scope.length)).sort();
    }
    return kept;
  });
}

async function siteFiles(folder) {
  const names = await readdir(folder, { recursive: true, withFileTypes: true });
  return names
    .filter((e) => e.isFile() && e.name !== "service-worker.js")
    .map((e) => path.relative(folder, path.join(e.parentPath ?? e.path, e.name)))
    .sort();
}

const webFolder = path.join(testsFolder, "..", "..", "web");

// Writes the site's worker in `folder` again, from `template`.
async function writeWorker(folder, template = path.join(webFolder, "service-worker.js")) {
  await promisify(execFile)(process.env.CORVULINE_WEB_PYTHON || "python3", [
    path.join(webFolder, "make_service_worker.py"), template, folder,
  ]);
}

async function versionOf(folder) {
  const worker = await readFile(path.join(folder, "service-worker.js"), "utf8");
  return /"version": "([0-9a-f]+)"/.exec(worker)[1];
}

// A copy of the site as the next version would be: one file changed, the worker written again.
async function nextVersion(site, name) {
  const folder = path.join(work, name);
  await cp(site, folder, { recursive: true });
  const page = path.join(folder, "index.html");
  await writeFile(page, (await readFile(page, "utf8")) + `<!-- ${name} -->\n`);
  await writeWorker(folder);
  return folder;
}

async function shownPage(page) {
  return page.evaluate(async () => (await (await fetch("index.html")).text()));
}

// Every window opens and takes clicks: a diagram, the test-point window with a photograph and its
// EXIT, the About window and its portrait.
async function useEveryWindow(page) {
  const cover = await canvasPixels(page, FORMS.Form1);
  await clickAt(page, FORMS.Form1, 40, 296); // "6630 Camera"
  const diagram = await canvasPixels(page, FORMS.Form1);
  assert.notDeepEqual(
    diagram.rgb.subarray(0, diagram.width * 3 * 400), cover.rgb.subarray(0, cover.width * 3 * 400),
    "a topic's diagram replaced the cover",
  );
  await clickAt(page, FORMS.Form1, 45, 444); // BB5 TP
  assert.equal((await windowState(page, FORMS.Form3)).shown, true, "the test-point window opened");
  const blank = await canvasPixels(page, FORMS.Form3);
  await clickAt(page, FORMS.Form3, 64, 124);
  assert.notDeepEqual((await canvasPixels(page, FORMS.Form3)).rgb, blank.rgb, "a photograph shows");
  await clickAt(page, FORMS.Form3, 64, 628); // EXIT
  assert.equal((await windowState(page, FORMS.Form3)).shown, false, "EXIT closed it");
  await clickAt(page, FORMS.Form1, 133, 444); // ABOUT
  assert.equal((await windowState(page, FORMS.Form2)).shown, true, "the About window opened");
  await clickAt(page, FORMS.Form2, 180, 256); // the portrait
  assert.equal((await windowState(page, FORMS.Form2)).shown, false, "the portrait closed it");
}

test("the second visit works offline, from the site's own origin only, under its policy", async () => {
  const site = siteFolder();
  const server = await startSiteServer(site);
  const browser = await launchBrowser();
  try {
    const page = await newTab(browser);
    await openCorvuline(page, server.url());
    await whenServiceWorkerControls(page);
    const kept = await keptCaches(page);
    assert.equal(Object.keys(kept).length, 1, "one version kept");
    assert.deepEqual(Object.values(kept)[0], await siteFiles(site), "every file of the site kept");

    await page.setOfflineMode(true);
    await server.close();
    await page.reload({ waitUntil: "load" });
    await openCorvuline(page, page.url());
    await useEveryWindow(page);

    const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'(;|$)/);
    assert.doesNotMatch(policy, /'unsafe-eval'|'unsafe-inline'|\*/);
    const foreign = page.record.requests.filter((url) => !url.startsWith(server.origin + "/"));
    assert.deepEqual(foreign, [], "requests to other origins");
    assert.deepEqual(page.record.violations, [], "breaches of the policy");
    assert.deepEqual(page.record.errors, []);
    assert.ok(page.record.requests.length > 0);

    // The policy is in force, and a breach would be seen: an inline script does not run.
    const inlineRan = await page.evaluate(async () => {
      const script = document.createElement("script");
      script.textContent = "globalThis.inlineScriptRan = true;";
      document.head.append(script);
      await new Promise((r) => setTimeout(r, 100));
      return globalThis.inlineScriptRan === true;
    });
    assert.equal(inlineRan, false, "an inline script ran under the page's policy");
    await new Promise((r) => setTimeout(r, 200));
    assert.ok(page.record.violations.some((v) => v.startsWith("script-src")), `the breach was not reported: ${page.record.violations}`);
  } finally {
    await browser.close();
    await server.close();
  }
});

test("a new version replaces the kept site whole, and half an update replaces nothing", async () => {
  const first = siteFolder();
  const second = await nextVersion(first, "second-version");
  // The new worker with the old version's files: a server caught halfway through the update. Its
  // page is marked, so that a page served from it would show.
  const halfway = path.join(work, "halfway");
  await cp(first, halfway, { recursive: true });
  await cp(path.join(second, "service-worker.js"), path.join(halfway, "service-worker.js"));
  const halfwayPage = path.join(halfway, "index.html");
  await writeFile(halfwayPage, (await readFile(halfwayPage, "utf8")) + "<!-- halfway -->\n");

  const server = await startSiteServer(first);
  const browser = await launchBrowser();
  try {
    let page = await newTab(browser);
    await openCorvuline(page, server.url());
    const firstWorker = await whenServiceWorkerControls(page);
    const firstCaches = Object.keys(await keptCaches(page));

    // Halfway: the new worker fails to install, the kept version stays and serves.
    server.serve(halfway);
    const installed = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      try {
        await registration.update();
      } catch {
        return "update failed";
      }
      const worker = registration.installing;
      if (!worker) return "no new worker";
      await new Promise((resolve) => {
        worker.addEventListener("statechange", () => {
          if (worker.state === "redundant" || worker.state === "installed") resolve();
        });
      });
      return worker.state;
    });
    assert.equal(installed, "redundant", "the halfway version was not taken");
    assert.deepEqual(Object.keys(await keptCaches(page)), firstCaches);
    assert.doesNotMatch(await shownPage(page), /halfway/, "the kept version still serves");

    // The whole new version: installed beside the kept one, used once no page of the old is open.
    server.serve(second);
    const state = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing || registration.waiting;
      if (worker && worker.state !== "installed")
        await new Promise((resolve) => worker.addEventListener("statechange", () => {
          if (worker.state !== "installing") resolve();
        }));
      return worker?.state;
    });
    assert.equal(state, "installed", "the new version waits while the old one's page is open");
    assert.doesNotMatch(await shownPage(page), /second-version/, "the open page keeps its version");
    await page.close();

    // From a page of the same origin outside the site, which no worker serves.
    page = await newTab(browser);
    await page.goto(server.outside);
    await page.waitForFunction(
      async (old) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] !== old;
      },
      { timeout: 20_000, polling: 100 },
      firstCaches[0],
    );
    await page.setOfflineMode(true);
    await server.close();
    await openCorvuline(page, server.url());
    assert.match(await page.content(), /second-version/, "the new version's page");
    const kept = await keptCaches(page);
    assert.equal(Object.keys(kept).length, 1, "only the new version kept");
    assert.deepEqual(Object.values(kept)[0], await siteFiles(second));
    assert.ok(firstWorker.endsWith("/corvuline/service-worker.js"));
    await useEveryWindow(page);
  } finally {
    await browser.close();
    await server.close();
  }
});

test("a release that changes only the worker is a new version", async () => {
  const folder = path.join(work, "worker-only");
  await cp(siteFolder(), folder, { recursive: true });
  const template = path.join(work, "changed-service-worker.js");
  const text = await readFile(path.join(webFolder, "service-worker.js"), "utf8");
  await writeFile(template, `${text}// changed\n`);
  await writeWorker(folder, template);
  assert.notEqual(await versionOf(folder), await versionOf(siteFolder()));
  // The page reads its files from its own version's cache: it is told which.
  const page = await readFile(path.join(folder, "index.html"), "utf8");
  assert.equal(/data-version="([0-9a-f]*)"/.exec(page)[1], await versionOf(folder));
});

test("a version whose cache is deleted while it installs is not taken", async () => {
  const first = siteFolder();
  const second = await nextVersion(first, "deleted-version");
  const server = await startSiteServer(first);
  const browser = await launchBrowser();
  try {
    const page = await newTab(browser);
    await openCorvuline(page, server.url());
    await whenServiceWorkerControls(page);
    const firstCaches = Object.keys(await keptCaches(page));

    server.serve(second);
    const release = server.hold("pictures-rest.bin", 1024);
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    // As a version before it does when it takes over: every other version's cache deleted, this
    // one's too, while it is still being filled.
    await page.waitForFunction(async () => (await caches.keys()).length === 2,
      { polling: 50, timeout: 20_000 });
    await page.evaluate(async (kept) => {
      for (const name of await caches.keys()) if (!kept.includes(name)) await caches.delete(name);
    }, firstCaches);
    release();
    const state = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      const worker = registration.installing;
      if (!worker) return registration.waiting ? "installed" : "redundant";
      await new Promise((resolve) => worker.addEventListener("statechange", () => {
        if (worker.state !== "installing") resolve();
      }));
      return worker.state;
    });
    assert.equal(state, "redundant", "the version without its files was not taken");
    assert.deepEqual(Object.keys(await keptCaches(page)), firstCaches);
    await page.reload({ waitUntil: "load" });
    await openCorvuline(page, page.url());
    assert.equal((await windowState(page, FORMS.Form1)).shown, true, "the kept version serves");
  } finally {
    await browser.close();
    await server.close();
  }
});

test("on a host that sends index.html's address to the folder's, the kept site opens offline", async () => {
  const server = await startSiteServer(siteFolder(), { pageAtFolderOnly: true });
  const browser = await launchBrowser();
  try {
    const page = await newTab(browser);
    await openCorvuline(page, server.url());
    await whenServiceWorkerControls(page);
    await page.setOfflineMode(true);
    await server.close();
    await page.reload({ waitUntil: "load" });
    await openCorvuline(page, page.url());
    assert.equal((await windowState(page, FORMS.Form1)).shown, true);
    assert.deepEqual(page.record.errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
});
