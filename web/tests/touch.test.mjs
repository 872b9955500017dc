// Touch the way phones do it: a second finger taps nothing while the first
// is down, one tap presses once, the browser's back gesture is the phone's
// back key (the main menu asks about leaving, the page stays), and sound is
// let out at the first touch.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPhone, gotoGame, waitFor, tap, shown, centreOf } from './harness.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { if (session) await session.close(); });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

test('one finger at a time, one press a tap, the back gesture and the sound unlock', { timeout: 120000 }, async () => {
  // A high-density phone: touches arrive in CSS pixels, the picture has twice as many.
  const page = await openPhone(session.browser, 412, 915, 2);
  await gotoGame(page, session.url, '?seed=1&offline=0');
  await tap(page, 'AcceptConsent');
  assert.ok(await page.evaluate(() => Module.slapduelSoundUnlocked), 'the first touch lets the sound out');
  let s = await waitFor(page, 'the main menu', (st) => st.scene === 'MainMenu' && shown(st, 'PlayBtn'));

  // A second finger on Play while the first rests on empty backdrop: nothing.
  const cdp = await page.createCDPSession();
  const play = await centreOf(page, s, 'PlayBtn');
  const rest = { x: 8, y: 400, id: 1 }, second = { ...play, id: 2 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [rest] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [rest, second] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [rest] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sleep(700);
  s = await waitFor(page, 'the menu to stay', (st) => !!st.scene);
  assert.equal(s.scene, 'MainMenu', 'a second finger must not press Play');

  // The back gesture opens the leave dialog; the page itself stays.
  const address = page.url();
  await page.evaluate(() => history.back());
  s = await waitFor(page, 'the leave dialog', (st) => shown(st, 'CloseExitDialogue'), 5000);
  assert.equal(page.url(), address);
  await tap(page, 'CloseExitDialogue');
  await waitFor(page, 'the dialog to close', (st) => !shown(st, 'CloseExitDialogue'));

  // One tap presses Play once: the fighter selection, not a step further.
  await tap(page, 'PlayBtn');
  s = await waitFor(page, 'the fighter selection', (st) => st.scene === 'PlayerSelection');
  await sleep(800);
  s = await waitFor(page, 'the selection to stay', (st) => !!st.scene);
  assert.equal(s.scene, 'PlayerSelection');
  await page.close();
});

test('a wrong address gives a clear message on the page', { timeout: 60000 }, async () => {
  const page = await openPhone(session.browser);
  await page.goto(session.url + 'index.html?scene=Nowhere&offline=0', { waitUntil: 'load' });
  await page.waitForFunction(() => document.getElementById('message').textContent.includes('unknown scene: Nowhere'),
                             { timeout: 30000 });
  await page.close();
});
