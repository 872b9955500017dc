// Two tabs of the game: one plays with the save at a time, the other says so
// and offers to take over; and a tab never writes over a newer save than its
// own last one, even in a browser without the locks that keep tabs apart.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPhone, gotoGame, waitFor, seedSave, state, buyAndSave } from './harness.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { if (session) await session.close(); });

const DUEL = '?scene=GamePlay&seed=1&offline=0';
const kept = (s) => ({ Coins: s.save.Coins, HealthPrice: s.save.HealthPrice });

const otherTab = (page) => page.evaluate(() => {
  const o = document.getElementById('otherTab');
  return o.hidden ? '' : document.getElementById('otherTabText').textContent;
});
async function closeAll() {
  for (const p of await session.browser.pages()) await p.close();
}
async function freshStart() {
  await closeAll();
  const page = await openPhone(session.browser);
  return { page, s: await gotoGame(page, session.url, DUEL) };
}

test('a second tab waits and says so; taking over carries the first tab\'s last save', { timeout: 180000 }, async () => {
  await closeAll();
  const a = await openPhone(session.browser);
  await seedSave(a, session.url, { Coins: 5000 });
  await gotoGame(a, session.url, DUEL);
  const first = await buyAndSave(a);

  const b = await openPhone(session.browser);
  await b.goto(session.url + 'index.html' + DUEL, { waitUntil: 'load' });
  await b.waitForFunction(() => !document.getElementById('otherTab').hidden, { timeout: 20000 });
  assert.equal(await otherTab(b), 'Slap Duel is open in another tab.');
  assert.equal(await state(b), null, 'the waiting tab has not started a game');

  await b.click('#playHere');
  const s = await waitFor(b, 'the game in the second tab', (st) => !!st.save);
  assert.deepEqual(kept(s), first);
  await a.waitForFunction(() => !document.getElementById('otherTab').hidden, { timeout: 10000 });
  assert.equal(await otherTab(a), 'Slap Duel is now played in another tab.');

  // The tab that handed over leaves again (hidden, closed): it writes nothing.
  const second = await buyAndSave(b);
  const savesOfA = await a.evaluate(() => Module.slapduelSave.saves);
  await a.evaluate(() => { Module._slapduel_leave(); window.dispatchEvent(new Event('pagehide')); });
  assert.equal(await a.evaluate(() => Module.slapduelSave.saves), savesOfA);
  const { s: next } = await freshStart();
  assert.deepEqual(kept(next), second);
});

test('without tab locks, a tab that started before another\'s save writes nothing over it', { timeout: 180000 }, async () => {
  await closeAll();
  const noLocks = () => Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined, configurable: true });
  // Tab B starts first; then tab A (in front) saves.
  const b = await openPhone(session.browser);
  await b.evaluateOnNewDocument(noLocks);
  await seedSave(b, session.url, { Coins: 5000 });
  await gotoGame(b, session.url, DUEL);
  const a = await openPhone(session.browser);
  await a.evaluateOnNewDocument(noLocks);
  await a.bringToFront();
  await gotoGame(a, session.url, DUEL);
  const won = await buyAndSave(a);

  // B comes back and leaves again: its older record is not written.
  await b.bringToFront();
  await waitFor(b, 'tab B in front', (st) => !!st.save);
  b.log = [];
  const savesOfB = await b.evaluate(() => Module.slapduelSave.saves);
  await b.evaluate(() => Module._slapduel_leave());
  await b.waitForFunction(() => !document.getElementById('otherTab').hidden, { timeout: 10000 });
  assert.equal(await otherTab(b), 'Slap Duel is now played in another tab.');
  assert.ok(b.log.some((l) => l.includes('saved in another tab since this one started')), b.log.join('\n'));
  assert.equal(await b.evaluate(() => Module.slapduelSave.saves), savesOfB);

  const { s } = await freshStart();
  assert.deepEqual(kept(s), won);
});
