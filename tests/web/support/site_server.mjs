// Serves a built site on a free loopback port, as any static web server would, and keeps a list
// of the requests it answered. The site lives in a folder of the server (/corvuline/), as on a
// host that serves other things too; the server's top page is an empty page of the same origin
// outside the site, from which the tests look at what the browser keeps. The folder served can
// be changed while it runs (a new version published), and a file can be held after its first
// bytes until the test lets the rest go (a slow network). With `pageAtFolderOnly`, it sends the
// address of index.html to the folder's, as some static hosts do.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import path from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".png": "image/png",
  ".jpg": "image/jpeg",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
};

export const SITE_PATH = "/corvuline/";
const OUTSIDE_PAGE = "<!DOCTYPE html><title>Outside the site</title>\n";

async function fileFor(folder, urlPath) {
  if (!urlPath.startsWith(SITE_PATH)) return null;
  const relative = decodeURIComponent(urlPath.slice(SITE_PATH.length)) || "index.html";
  const file = path.resolve(folder, relative);
  if (!file.startsWith(path.resolve(folder) + path.sep)) return null;
  try {
    return (await stat(file)).isFile() ? file : null;
  } catch {
    return null;
  }
}

export async function startSiteServer(folder, { pageAtFolderOnly = false } = {}) {
  const requests = [];
  let served = folder;
  const held = new Map(); // file name → { bytes, released (a promise), release }
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://localhost");
    requests.push({ method: request.method, path: url.pathname });
    if (url.pathname === "/") {
      response.writeHead(200, { "Content-Type": TYPES[".html"] }).end(OUTSIDE_PAGE);
      return;
    }
    if (pageAtFolderOnly && url.pathname === `${SITE_PATH}index.html`) {
      response.writeHead(301, { Location: SITE_PATH }).end();
      return;
    }
    const file = request.method === "GET" ? await fileFor(served, url.pathname) : null;
    if (!file) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    const type = TYPES[path.extname(file)] || "application/octet-stream";
    response.writeHead(200, { "Content-Type": type, "Cache-Control": "no-cache" });
    const body = await readFile(file);
    const hold = held.get(path.basename(file));
    if (hold && hold.bytes < body.length) {
      response.write(body.subarray(0, hold.bytes));
      await hold.released;
      response.end(body.subarray(hold.bytes));
      return;
    }
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    url: (relative = "") => `${origin}${SITE_PATH}${relative}`,
    outside: `${origin}/`,
    requests,
    serve(newFolder) {
      served = newFolder;
    },
    // Sends only the first `bytes` of the file `name` until release() is called.
    hold(name, bytes) {
      let release;
      const released = new Promise((resolve) => {
        release = resolve;
      });
      held.set(name, { bytes, released, release });
      return release;
    },
    close: () =>
      new Promise((resolve) => {
        for (const hold of held.values()) hold.release();
        server.closeAllConnections?.();
        server.close(resolve);
      }),
  };
}

// Waits until the site's service worker is active and controls `page`; returns the worker's
// script address.
export async function whenServiceWorkerControls(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
    return registration.active.scriptURL;
  });
}
