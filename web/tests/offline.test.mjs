// After one visit the page starts with no network at all: the service worker
// has the whole build in its cache.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPhone, gotoGame, waitFor } from './harness.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { if (session) await session.close(); });

test('the game starts offline after the first visit, from the installed page', { timeout: 120000 }, async () => {
  const page = await openPhone(session.browser);
  await gotoGame(page, session.url, '');
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    return (await fetch(link.href)).json();
  });
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait', 'the installed game asks to be held upright');
  assert.ok(manifest.icons.some((i) => i.sizes === '512x512'));

  // The worker is in charge once the whole build is in its cache.
  await page.waitForFunction(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    if (!reg || !reg.active) return false;
    const names = await caches.keys();
    if (!names.length) return false;
    const files = (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname);
    return ['/slapduel.js', '/slapduel.wasm', '/slapduel.data', '/index.html'].every((f) => files.includes(f));
  }, { timeout: 60000, polling: 250 });

  await session.stopServer();
  await page.reload({ waitUntil: 'load' });
  const s = await waitFor(page, 'the game to start offline', (st) => !!st.scene && !!st.save, 60000);
  assert.equal(s.scene, 'SplashScreen');
  await page.close();
});
