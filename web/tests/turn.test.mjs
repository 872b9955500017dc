// A phone turned sideways mid-fight, by touch at a phone's pixel density: the
// card asking to turn it upright covers the game and takes the touches, the
// fight waits under the pause menu, and upright again the player resumes it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPhone, gotoGame, waitFor, tap, shown, state } from './harness.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { if (session) await session.close(); });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const phone = (width, height) => ({ width, height, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });

test('sideways shows the turn card and holds the fight; upright resumes it', { timeout: 120000 }, async () => {
  const page = await openPhone(session.browser, 412, 915, 2.625);
  await gotoGame(page, session.url, '?seed=1&offline=0&scene=GamePlay');
  let s = await waitFor(page, 'the meter', (st) => shown(st, 'touchPannel'), 60000);
  assert.ok(!shown(s, 'TurnPhoneCard'), 'upright, no card');

  await page.setViewport(phone(915, 412));
  s = await waitFor(page, 'the turn card', (st) => shown(st, 'TurnPhoneCard'), 10000);
  assert.ok(shown(s, 'PauseMenu'), 'the fight waits under the pause menu');
  assert.equal(s.timeScale, 0);
  await page.touchscreen.tap(457, 206);
  await sleep(300);
  s = await state(page);
  assert.equal(s.duel['Velk_GameController.slap'], false, 'a touch on the card slaps nobody');

  await page.setViewport(phone(412, 915));
  s = await waitFor(page, 'the card gone', (st) => !shown(st, 'TurnPhoneCard'), 10000);
  assert.ok(shown(s, 'PauseMenu'));
  await tap(page, 'ResumeGame');
  s = await waitFor(page, 'the fight on again', (st) => !shown(st, 'PauseMenu') && st.timeScale === 1, 5000);
  assert.equal(s.duel['playerController.action'], true, "the player's turn is still open");
  await page.close();
});
