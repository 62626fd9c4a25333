'use strict';
// Keeps the minimal page as Corvuline's worker keeps its site: every file on install, answered
// from the cache.
const CACHE = 'minimal-cover';
const FILES = ['index.html', 'cover.js', 'cover.bmp'];
self.addEventListener('install', (e) => e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES))));
self.addEventListener('activate', (e) => e.waitUntil(self.clients.claim()));
self.addEventListener('fetch', (e) => {
  const path = new URL(e.request.url).pathname.split('/').pop() || 'index.html';
  if (FILES.includes(path)) e.respondWith(caches.match(path).then((r) => r || fetch(e.request)));
});
