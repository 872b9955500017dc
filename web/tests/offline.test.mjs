// After one visit the page starts with no network at all, or with one that
// never answers: the service worker has the whole build in its cache. A new
// build is cached whole, even over a network that fails once, and takes over
// at the next start with the progress kept.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openBrowser, openPhone, gotoGame, waitFor, seedSave, repo, site } from './harness.mjs';
import { stampBuild } from '../stamp_build.mjs';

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

// ---- a site of our own, deployed again while a visitor has it cached
const deployed = fs.mkdtempSync(path.join(os.tmpdir(), 'slapduel-site-'));
const network = { failOnce: new Set(), silent: false, seen: [] };
let deploy;
before(async () => {
  fs.cpSync(site, deployed, { recursive: true });
  deploy = await openBrowser({
    root: deployed,
    intercept(file, req, res) {
      network.seen.push(file);
      if (network.silent) return true;  // never answers
      if (network.failOnce.delete(file)) {
        res.writeHead(503).end();
        return true;
      }
      return false;
    },
  });
});
after(async () => {
  if (deploy) await deploy.close();
  fs.rmSync(deployed, { recursive: true, force: true });
});

const builds = (page) => page.evaluate(async () => {
  const names = (await caches.keys()).filter((n) => n.startsWith('slapduel-'));
  return Promise.all(names.map(async (n) => ({ name: n, files: (await (await caches.open(n)).keys()).length })));
});
const markOf = (page) => page.evaluate(() => window.buildMark || 1);
const waitForWorker = (page, which) => page.waitForFunction(async (w) => {
  const reg = await navigator.serviceWorker.getRegistration();
  return !!(reg && reg[w]);
}, { timeout: 60000, polling: 250 }, which);

test('a new build fetched over a network that fails once takes over whole at the next start', { timeout: 300000 }, async () => {
  let page = await openPhone(deploy.browser);
  await seedSave(page, deploy.url, { Level: 3, Coins: 777 });
  await gotoGame(page, deploy.url, '?seed=1');
  await waitForWorker(page, 'active');
  const first = await builds(page);
  assert.equal(first.length, 1);
  const files = fs.readdirSync(deployed).filter((f) => f !== 'sw.js').length;
  assert.equal(first[0].files, files, 'the whole build is cached');

  // The new build: another script, its worker stamped with the new digests;
  // its data file fails the first time it is asked for.
  fs.appendFileSync(path.join(deployed, 'slapduel.js'), '\nwindow.buildMark = 2;\n');
  stampBuild(path.join(repo, 'web', 'page', 'sw.js'), deployed);
  network.failOnce.add('slapduel.data');
  network.seen = [];
  await page.reload({ waitUntil: 'load' });
  let s = await waitFor(page, 'the old build to start', (st) => !!st.save);
  assert.equal(await markOf(page), 1, 'the page runs the build it started with');
  assert.equal(s.save.Coins, 777);
  // The browser looks for a new build now and then (it skips a look soon
  // after the last one): the test asks until it has looked.
  await page.waitForFunction(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    if (!reg.waiting && !reg.installing) await reg.update().catch(() => {});
    return !!reg.waiting;
  }, { timeout: 90000, polling: 2000 });
  assert.ok(!network.failOnce.size, 'the data file failed once');
  assert.equal(network.seen.filter((f) => f === 'slapduel.data').length, 2, 'and was fetched again');

  // The next start (the old build's page closed) runs the new build, whole,
  // with the progress.
  await page.close();
  page = await openPhone(deploy.browser);
  await page.goto(deploy.url + 'index.html?seed=1', { waitUntil: 'load' });
  s = await waitFor(page, 'the new build to start', (st) => !!st.save);
  assert.equal(await markOf(page), 2);
  assert.equal(s.save.Level, 3);
  assert.equal(s.save.Coins, 777);
  await page.waitForFunction(async () => (await caches.keys()).filter((n) => n.startsWith('slapduel-')).length === 1,
                             { timeout: 10000, polling: 250 });
  const second = await builds(page);
  assert.notEqual(second[0].name, first[0].name);
  await page.close();
});

test('with a build cached, a network that never answers does not hold the start', { timeout: 120000 }, async () => {
  for (const p of await deploy.browser.pages()) await p.close();
  const page = await openPhone(deploy.browser);
  await gotoGame(page, deploy.url, '?seed=1');
  await waitForWorker(page, 'active');
  network.silent = true;
  network.seen = [];
  const started = Date.now();
  await page.reload({ waitUntil: 'load', timeout: 15000 });
  await waitFor(page, 'the game to start', (st) => !!st.scene && !!st.save, 15000);
  assert.ok(Date.now() - started < 15000);
  network.silent = false;
  await page.close();
});
