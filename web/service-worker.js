// Keeps the whole site in one cache per version, so that the app starts with the network off.
//
// The build writes SITE below: the version (a digest of every other file of the site and of this
// worker) and each file with its own digest. Installing fetches every file past the browser's HTTP
// cache and checks it against its digest, so a server caught halfway through an update fails the
// install and the version kept before stays whole. Pages are answered from this version's cache
// only. The worker waits, as browsers make it, until no page of the version before is open; it
// then deletes every other version's cache, so a page never gets files of two versions.
"use strict";

const SITE = null; // written by the build

const CACHE_PREFIX = "corvuline-"; // the site-file reader names caches so too (test_shared_figures.mjs)
const CACHE = CACHE_PREFIX + SITE.version;

// A response as it is kept. One that came through a redirect (a host that sends index.html's
// address to the folder's) is kept as a plain answer: the browser refuses a redirected answer
// to a page's navigation, so the kept page would never open.
function keepable(response) {
  if (!response.redirected) return response;
  const { status, statusText, headers } = response;
  return new Response(response.body, { status, statusText, headers });
}

async function keepSite() {
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(
      SITE.files.map(async ({ path, integrity }) => {
        const response = await fetch(new Request(path, { cache: "reload", integrity }));
        if (!response.ok) throw new Error(`${path}: HTTP ${response.status}`);
        await cache.put(path, keepable(response));
      }),
    );
    // A version before this one, taking over meanwhile, deletes every other version's cache,
    // this one's too; the files put since went nowhere. The browser tries again on a later visit.
    if (!(await caches.has(CACHE))) throw new Error(`${CACHE} was deleted while it was filled`);
  } catch (error) {
    await caches.delete(CACHE);
    throw error;
  }
}

async function dropOtherVersions() {
  for (const name of await caches.keys()) {
    if (name.startsWith(CACHE_PREFIX) && name !== CACHE) await caches.delete(name);
  }
  await self.clients.claim();
}

// The site's file for a request within the site, or null: the page itself for the site's folder.
function keptPath(request) {
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const path = url.pathname.slice(scope.pathname.length) || "index.html";
  return SITE.files.some((file) => file.path === path) ? path : null;
}

async function answer(request, path) {
  const cache = await caches.open(CACHE);
  return (await cache.match(path)) || fetch(request);
}

self.addEventListener("install", (event) => event.waitUntil(keepSite()));
self.addEventListener("activate", (event) => event.waitUntil(dropOtherVersions()));
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const path = keptPath(event.request);
  if (path) event.respondWith(answer(event.request, path));
});
