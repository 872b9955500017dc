// The game in headless Chromium, played by touch alone: consent, the menus
// and a whole first level to the win panel; then a reload finds the won level
// and the coins in the browser's storage, and the desktop build accepts the
// saved file's digest as its own.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openBrowser, openPhone, gotoGame, waitFor, tap, shown, state, repo } from './harness.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { if (session) await session.close(); });

const savedFile = (page) => page.evaluate(() => {
  try { return Module.FS.readFile('/save/SavedGame.json', { encoding: 'utf8' }); } catch { return null; }
});
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function desktopGame() {
  const candidates = [process.env.SLAPDUEL_DESKTOP_EXE, path.join(repo, 'build-debug', 'slapduel'),
                      path.join(repo, 'build', 'slapduel')];
  const exe = candidates.find((p) => p && fs.existsSync(p));
  assert.ok(exe, 'no desktop build to compare the digest with');
  return exe;
}

test('a level won by touch is kept across a reload, with the desktop digest', { timeout: 240000 }, async () => {
  const page = await openPhone(session.browser);
  let s = await gotoGame(page, session.url, '?seed=1');
  assert.equal(s.scene, 'SplashScreen');
  assert.equal(s.save.Level, 1);

  await tap(page, 'AcceptConsent');
  await waitFor(page, 'the main menu', (st) => st.scene === 'MainMenu' && shown(st, 'PlayBtn'));
  await tap(page, 'PlayBtn');
  await waitFor(page, 'the fighter selection', (st) => st.scene === 'PlayerSelection');
  await tap(page, 'PlayBtn');
  await waitFor(page, 'the level selection', (st) => st.scene === 'LevelSelection' && shown(st, '1'));
  await tap(page, '1');
  await waitFor(page, 'the duel', (st) => st.scene === 'GamePlay');

  // Slap whenever the tap surface is offered, until the win panel shows.
  let taps = 0;
  const end = Date.now() + 180000;
  for (;;) {
    s = await state(page);
    if (shown(s, 'completePannel')) break;
    assert.ok(!shown(s, 'failedPannel'), 'the level was lost');
    assert.ok(Date.now() < end, `no win panel after ${taps} taps; page log:\n${page.log.slice(-10).join('\n')}`);
    if (shown(s, 'touchPannel') && s.objects.touchPannel.interactable !== false) {
      await tap(page, 'touchPannel');
      ++taps;
      await sleep(400);
    } else {
      await sleep(100);
    }
  }
  const won = s.save;
  assert.equal(won.Level, 2, 'winning level 1 unlocks level 2');
  assert.ok(won.Coins > 0, 'the win pays coins');

  // The save reaches the browser's storage; then the tab comes back.
  await page.waitForFunction(() => Module.slapduelSave && Module.slapduelSave.flushed > 0 && !Module.slapduelSave.busy);
  const file = JSON.parse(await savedFile(page));
  assert.equal(file.Level, won.Level);
  assert.equal(file.Coins, won.Coins);
  assert.equal(file.hashOfSaveData, won.hashOfSaveData);

  await page.reload({ waitUntil: 'load' });
  s = await waitFor(page, 'the game to start again', (st) => !!st.scene && !!st.save);
  assert.equal(s.save.Level, won.Level);
  assert.equal(s.save.Coins, won.Coins);
  assert.equal(s.save.hashOfSaveData, won.hashOfSaveData);
  assert.ok(!page.log.some((l) => l.includes('modification detected')), page.log.join('\n'));

  // The desktop build reads the very same file as untouched progress: its
  // digest of the record is the browser's.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'slapduel-digest-'));
  try {
    fs.writeFileSync(path.join(dir, 'SavedGame.json'), await savedFile(page));
    const out = execFileSync(desktopGame(), ['--headless', '--data-dir', dir, '--script', '-'],
                             { input: 'frames 2\nstate\nquit\n', encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'dummy' } });
    const desk = JSON.parse(out.split('\n').find((l) => l.startsWith('{')));
    assert.equal(desk.save.hashOfSaveData, won.hashOfSaveData);
    assert.equal(desk.save.Level, won.Level);
    assert.equal(desk.save.Coins, won.Coins);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
  await page.close();
});

test('a browser that refuses its storage gets one warning and the game plays on in memory', { timeout: 120000 }, async () => {
  const page = await openPhone(session.browser);
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { get() { return undefined; }, configurable: true });
    Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('The page may not use storage', 'SecurityError'); }, configurable: true });
  });
  await gotoGame(page, session.url, '?seed=1&offline=0');
  await tap(page, 'AcceptConsent');  // writes the preferences: another refused flush
  await waitFor(page, 'the main menu', (st) => st.scene === 'MainMenu' && shown(st, 'PlayBtn'));
  await tap(page, 'PlayBtn');
  const s = await waitFor(page, 'the fighter selection', (st) => st.scene === 'PlayerSelection');
  assert.equal(s.save.Level, 1);
  assert.ok(JSON.parse(await savedFile(page)).hashOfSaveData, 'the progress is kept in memory');
  const warnings = page.log.filter((l) => l.includes('The progress cannot be kept in this browser'));
  assert.equal(warnings.length, 1, page.log.join('\n'));
  assert.match(warnings[0], /^WARN .*the game goes on with the progress in memory$/);
  await page.close();
});
