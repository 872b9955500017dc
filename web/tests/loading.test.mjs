// While the game loads, the page shows its own colour at once and says in
// words that it is loading only when the game is slow to come; the first
// picture takes its place either way. The game's files, fetched early, are
// fetched once.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { openBrowser, openPhone, waitFor, site } from './harness.mjs';

// The game's WebAssembly comes `wasmDelayMs` late, as over a slow network;
// `fetched` counts the requests for each file.
let wasmDelayMs = 0;
const fetched = {};
const sessionP = openBrowser({
  intercept(file, req, res) {
    fetched[file] = (fetched[file] || 0) + 1;
    if (file !== 'slapduel.wasm' || !wasmDelayMs) return false;
    const body = fs.readFileSync(path.join(site, file));
    setTimeout(() => res.writeHead(200, { 'Content-Type': 'application/wasm', 'Cache-Control': 'no-cache' }).end(body),
               wasmDelayMs);
    return true;
  },
});
after(async () => (await sessionP).close());

const message = (page) => page.evaluate(() => {
  const m = document.getElementById('message');
  return { shown: !m.classList.contains('gone'), words: m.textContent };
});

test('a slow start shows the page\'s colour, then says it is loading, and the first picture takes the message away', { timeout: 120000 }, async () => {
  const session = await sessionP;
  wasmDelayMs = 3000;
  const page = await openPhone(session.browser);
  await page.goto(session.url + 'index.html?offline=0', { waitUntil: 'domcontentloaded' });
  assert.deepEqual(await message(page), { shown: true, words: '' }, 'at first the page\'s colour alone');
  await page.waitForFunction(() => document.getElementById('message').textContent === 'Loading Slap Duel\u2026',
                             { timeout: 2900 });
  await waitFor(page, 'the game', (s) => !!s.scene);
  await page.waitForFunction(() => document.getElementById('message').classList.contains('gone'), { timeout: 10000 });
  await page.close();
});

test('the code and data the page fetches early are not fetched again by the game', { timeout: 60000 }, async () => {
  const session = await sessionP;
  wasmDelayMs = 0;
  for (const f of Object.keys(fetched)) delete fetched[f];
  const page = await openPhone(session.browser);
  await page.goto(session.url + 'index.html?offline=0', { waitUntil: 'load' });
  await waitFor(page, 'the game', (s) => !!s.scene);
  for (const file of ['slapduel.js', 'slapduel.wasm', 'slapduel.data']) assert.equal(fetched[file], 1, file);
  assert.ok(!page.log.some((l) => /preload/i.test(l)), page.log.join('\n'));
  await page.close();
});
