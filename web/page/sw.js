// Keeps the game playable offline, one build at a time. Each build's worker
// carries the list of the build's files with their SHA-256 (filled in at
// build time by web/stamp_build.mjs) and a version made from it. Installing
// fetches every file, retrying a failed one and checking each against its
// digest, and only then fills a cache of that version: the cache is whole or
// the install fails and the old build goes on serving. The page's files are
// served from the worker's own version only, so a page never mixes two
// builds, and a network that never answers does not hold the start. A new
// build waits until no page of the old one is open, so it takes over at the
// next start; the old cache goes once the new one is in charge. The save is not in any of
// these caches (it lives in the page's storage) and outlives every build.
'use strict';
const BUILD = /* build files */ {};
const VERSION = /* build version */ 'unstamped';
const CACHE = 'slapduel-build-' + VERSION;
const SCOPE = new URL('./', self.location.href);
const TRIES = 3;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
async function hex(buffer) {
  const bytes = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
  return Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
}

// One file of this build, exactly as it was built.
async function fetchWhole(file) {
  let why = '';
  for (let attempt = 1; attempt <= TRIES; ++attempt) {
    try {
      const response = await fetch(new URL(file, SCOPE), { cache: 'reload' });
      if (!response.ok) throw new Error('status ' + response.status);
      const body = await response.arrayBuffer();
      if (await hex(body) !== BUILD[file]) throw new Error('another build\'s file');
      return new Response(body, { headers: response.headers });
    } catch (e) {
      why = String(e && e.message || e);
    }
    if (attempt < TRIES) await sleep(400 * attempt);
  }
  throw new Error(file + ': ' + why);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const files = Object.keys(BUILD);
    const bodies = await Promise.all(files.map(fetchWhole));
    await caches.delete(CACHE);  // what an interrupted install may have left
    const cache = await caches.open(CACHE);
    try {
      await Promise.all(files.map((file, i) => cache.put(new URL(file, SCOPE), bodies[i])));
    } catch (e) {
      await caches.delete(CACHE);
      throw e;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) =>
    Promise.all(names.filter((n) => n.startsWith('slapduel-') && n !== CACHE).map((n) => caches.delete(n)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== SCOPE.origin || !url.pathname.startsWith(SCOPE.pathname)) return;
  const file = url.pathname.slice(SCOPE.pathname.length) || 'index.html';
  if (!Object.prototype.hasOwnProperty.call(BUILD, file)) return;  // not the build's: the network's
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(new URL(file, SCOPE)))
    .then((hit) => hit || fetch(request)));
});
