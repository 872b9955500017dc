// A save is kept the moment it is made: a reload, a closed tab or a killed
// browser right after the game saved finds the save at the next start; and
// storage that fails (full, cleared while playing, a damaged entry) says so
// on the page, the game plays on, and nothing that was saved is lost.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import { openBrowser, openPhone, gotoGame, waitFor, tap, seedSave, origin, buyAndSave, saveFileText } from './harness.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { if (session) await session.close(); });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// One tab at a time plays with the save: what an earlier test left open goes.
async function onlyPhone() {
  for (const p of await session.browser.pages()) await p.close();
  return openPhone(session.browser);
}

const DUEL = '?scene=GamePlay&seed=1&offline=0';
const rich = { Level: 1, Coins: 5000 };

const notice = (page) => page.evaluate(() => {
  const n = document.getElementById('notice');
  return n.hidden ? '' : n.textContent;
});

test('full storage: the page says the progress is not kept until it is again, and nothing is lost', { timeout: 120000 }, async () => {
  const page = await onlyPhone();
  await seedSave(page, session.url, rich);
  const cdp = await page.createCDPSession();
  await cdp.send('Storage.overrideQuotaForOrigin', { origin: origin(session.url), quotaSize: 1 });
  // The browser takes the new quota in a moment after saying yes.
  await page.waitForFunction(() => new Promise((resolve) => {
    const req = indexedDB.open('probe', 1);
    req.onupgradeneeded = () => req.result.createObjectStore('s');
    req.onsuccess = () => {
      const tx = req.result.transaction('s', 'readwrite');
      tx.objectStore('s').put(String(Math.random()).repeat(100), Math.random());
      tx.oncomplete = () => { req.result.close(); resolve(false); };
      tx.onabort = () => { req.result.close(); resolve(true); };
    };
  }), { timeout: 10000, polling: 200 });
  await gotoGame(page, session.url, DUEL);
  await page.waitForFunction(() => !document.getElementById('notice').hidden, { timeout: 10000 });
  assert.equal(await notice(page), 'Progress is not being saved in this browser (the browser storage is full)');
  // The page shows the notice at once; the game logs it at its next look at the storage, a frame or more later.
  const fullWarnings = () => page.log.filter((l) => l.startsWith('WARN The progress cannot be kept in this browser: the browser storage is full')).length;
  for (let i = 0; i < 50 && fullWarnings() === 0; ++i) await sleep(100);
  assert.equal(fullWarnings(), 1);
  // Still full: the game plays on, and the journal keeps the save.
  let want = await buyAndSave(page);
  const journal = await page.evaluate(() => JSON.parse(localStorage.getItem('slapduel:file:SavedGame.json')).text);
  assert.equal(JSON.parse(journal).Coins, want.Coins);
  assert.equal(await notice(page), 'Progress is not being saved in this browser (the browser storage is full)');

  await cdp.send('Storage.overrideQuotaForOrigin', { origin: origin(session.url) });
  want = await buyAndSave(page);
  await page.waitForFunction(() => document.getElementById('notice').hidden, { timeout: 10000 });
  for (let i = 0; i < 50 && !page.log.includes('INFO The progress is kept in this browser again'); ++i) await sleep(100);
  assert.ok(page.log.includes('INFO The progress is kept in this browser again'), page.log.join('\n'));
  await page.reload({ waitUntil: 'load' });
  const s = await waitFor(page, 'the game again', (st) => !!st.save);
  assert.deepEqual({ Coins: s.save.Coins, HealthPrice: s.save.HealthPrice }, want);
  await page.close();
});

test('a save survives a reload, a closed tab and a killed browser right after it', { timeout: 300000 }, async () => {
  let page = await onlyPhone();
  await seedSave(page, session.url, rich);
  await gotoGame(page, session.url, DUEL);
  const trials = [['reload', 0], ['reload', 20], ['reload', 50], ['close', 0], ['close', 50],
                  ['kill', 0], ['kill', 20], ['kill', 50]];
  for (const [how, ms] of trials) {
    const want = await buyAndSave(page);
    await sleep(ms);
    if (how === 'reload') {
      await page.reload({ waitUntil: 'load' });
    } else {
      if (how === 'kill') await session.restart({ kill: true });
      else await page.close();
      page = await onlyPhone();
      await page.goto(session.url + 'index.html' + DUEL, { waitUntil: 'load' });
    }
    const s = await waitFor(page, `the game after a ${how} at +${ms} ms`, (st) => !!st.save);
    assert.deepEqual({ Coins: s.save.Coins, HealthPrice: s.save.HealthPrice }, want, `${how} at +${ms} ms`);
    assert.ok(!page.log.some((l) => /modification detected/.test(l)), page.log.join('\n'));
  }
  await page.close();
});

test('storage cleared while playing is written again at the next save', { timeout: 120000 }, async () => {
  const page = await onlyPhone();
  await seedSave(page, session.url, rich);
  await gotoGame(page, session.url, DUEL);
  await buyAndSave(page);
  const cdp = await page.createCDPSession();
  await cdp.send('Storage.clearDataForOrigin', { origin: origin(session.url), storageTypes: 'indexeddb,local_storage' });
  await page.waitForFunction(() => !document.getElementById('notice').hidden, { timeout: 10000 });
  assert.match(await notice(page), /the browser storage was cleared/);
  const want = await buyAndSave(page);
  await page.waitForFunction(() => document.getElementById('notice').hidden, { timeout: 10000 });
  await page.reload({ waitUntil: 'load' });
  const back = await waitFor(page, 'the game again', (st) => !!st.save);
  assert.deepEqual({ Coins: back.save.Coins, HealthPrice: back.save.HealthPrice }, want);
  assert.ok(!page.log.some((l) => /New Game Creation/.test(l)), page.log.join('\n'));
  await page.close();
});

// A copy of the save with `coins` at `generation`, as the page stores it.
const copyOf = (coins, generation) => {
  const text = saveFileText({ Level: 1, Coins: coins });
  return { generation, time: Date.now(), digest: crypto.createHash('sha256').update(text).digest('hex'), text };
};
// Puts `copy` in IndexedDB as the page's lasting copy of the save.
const storeInDb = (page, copy) => page.evaluate((c) => new Promise((resolve, reject) => {
  const req = indexedDB.open('slapduel-save', 1);
  req.onupgradeneeded = () => req.result.createObjectStore('files');
  req.onsuccess = () => {
    const tx = req.result.transaction('files', 'readwrite');
    tx.objectStore('files').put(c, 'SavedGame.json');
    tx.oncomplete = () => { req.result.close(); resolve(); };
    tx.onabort = () => reject(tx.error);
  };
  req.onerror = () => reject(req.error);
}), copy);
const storedCoins = (page) => page.evaluate(() => new Promise((resolve) => {
  const req = indexedDB.open('slapduel-save', 1);
  req.onsuccess = () => {
    const get = req.result.transaction('files').objectStore('files').get('SavedGame.json');
    get.onsuccess = () => { req.result.close(); resolve(get.result ? JSON.parse(get.result.text).Coins : null); };
  };
}));

test('the start takes the newest copy, whichever place holds it, and brings the other up to date', { timeout: 120000 }, async () => {
  // [journal's coins, generation], [IndexedDB's coins, generation] -> the coins played with
  for (const [journal, stored, want] of [[[111, 1], [222, 2], 222], [[333, 3], [222, 2], 333], [[444, 1], null, 444]]) {
    const page = await onlyPhone();
    await seedSave(page, session.url, {});
    await page.evaluate((c) => {
      localStorage.setItem('slapduel:file:SavedGame.json', JSON.stringify(c));
      localStorage.setItem('slapduel:generation', String(c.generation));
    }, copyOf(...journal));
    if (stored) await storeInDb(page, copyOf(...stored));
    const s = await gotoGame(page, session.url, DUEL);
    assert.equal(s.save.Coins, want, JSON.stringify({ journal, stored }));
    await page.waitForFunction(() => Module.slapduelSave.pending === 0);
    const inJournal = await page.evaluate(() => JSON.parse(JSON.parse(localStorage.getItem('slapduel:file:SavedGame.json')).text).Coins);
    assert.equal(inJournal, want, 'the journal');
    for (let i = 0; i < 50 && (await storedCoins(page)) !== want; ++i) await sleep(100);
    assert.equal(await storedCoins(page), want, 'IndexedDB');
    await page.close();
  }
});

// Damages the stored copy of the save in IndexedDB (and, with `journal`, the journal's too).
const damage = (page, journal) => page.evaluate((alsoJournal) => new Promise((resolve, reject) => {
  if (alsoJournal) localStorage.removeItem('slapduel:file:SavedGame.json');
  const req = indexedDB.open('slapduel-save', 1);
  req.onsuccess = () => {
    const tx = req.result.transaction('files', 'readwrite');
    const st = tx.objectStore('files');
    const get = st.get('SavedGame.json');
    get.onsuccess = () => st.put({ ...get.result, text: get.result.text.replace('"Coins": ', '"Coins": 1') }, 'SavedGame.json');
    tx.oncomplete = () => { req.result.close(); resolve(); };
    tx.onabort = () => reject(tx.error);
  };
  req.onerror = () => reject(req.error);
}), journal);

const asideCopy = (page) => page.evaluate(() => new Promise((resolve) => {
  const req = indexedDB.open('slapduel-save', 1);
  req.onsuccess = () => {
    const get = req.result.transaction('files').objectStore('files').get('SavedGame.json.damaged');
    get.onsuccess = () => { req.result.close(); resolve(get.result ? get.result.text : null); };
  };
}));

test('a damaged entry is kept aside, said on the page, and the journal keeps the save', { timeout: 120000 }, async () => {
  for (const [journal, after_] of [[false, 'the save'], [true, 'a new game']]) {
    const page = await onlyPhone();
    await seedSave(page, session.url, rich);
    await gotoGame(page, session.url, DUEL);
    const want = await buyAndSave(page);
    await page.waitForFunction(() => Module.slapduelSave.pending === 0 && Module.slapduelSave.flushed > 0);
    await page.goto(session.url + 'manifest.webmanifest');
    await damage(page, journal);
    page.log = [];
    const s = await gotoGame(page, session.url, DUEL);
    assert.match(await notice(page), /damaged copy of the progress .* kept aside/, after_);
    assert.match(await asideCopy(page), /"Coins": 1/, after_);
    if (after_ === 'the save') {
      assert.deepEqual({ Coins: s.save.Coins, HealthPrice: s.save.HealthPrice }, want);
    } else {
      // As after a damaged save file: a new game, the damaged bytes kept beside it.
      assert.equal(s.save.Coins, 0);
      assert.ok(page.log.some((l) => /Save file modification detected/.test(l)), page.log.join('\n'));
    }
    await page.close();
  }
});

// The win is settled when the page goes away: a reload soon after the
// knock-out, long before the win's own save, keeps the next level and the coins.
test('a reload 0.5 s and 1.5 s after a winning knock-out keeps the win and its coins', { timeout: 240000 }, async () => {
  for (const ms of [500, 1500]) {
    const page = await onlyPhone();
    await seedSave(page, session.url, { Level: 1, Coins: 0, PlayerPower: 100000 });
    await gotoGame(page, session.url, DUEL);
    await tap(page, 'touchPannel');
    await waitFor(page, 'the knock-out', (st) => st.duel && st.duel['AiFight.death'] === true, 30000);
    await sleep(ms);
    const before_ = await page.evaluate(() => JSON.parse(Module.ccall('slapduel_state', 'string')).save);
    await page.reload({ waitUntil: 'load' });
    const s = await waitFor(page, `the game after a reload ${ms} ms after the knock-out`, (st) => !!st.save);
    assert.equal(before_.Level, 1, 'the win was not yet saved when the page went');
    assert.equal(s.save.Level, 2, `${ms} ms`);
    assert.ok(s.save.Coins > 0, `${ms} ms: the win's coins`);
    await page.close();
  }
});
