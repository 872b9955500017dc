// The advert choice and the way out, in the browser: declining plays on with
// non-personalised adverts and is remembered across a reload; quitting from
// the consent panel leaves a page that says the game was closed and brings it
// back with the keyboard.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPhone, gotoGame, waitFor, tap, shown } from './harness.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { if (session) await session.close(); });

// A tab of its own profile: nothing saved by another test.
async function freshPhone() {
  const context = await session.browser.createBrowserContext();
  return openPhone(context, 412, 915, 2);
}

test('declining plays on with non-personalised adverts, also after a reload', { timeout: 120000 }, async () => {
  const page = await freshPhone();
  await gotoGame(page, session.url, '?seed=1&offline=0');
  await tap(page, 'DeclineConsent');
  let s = await waitFor(page, 'the main menu', (st) => st.scene === 'MainMenu' && shown(st, 'PlayBtn'));
  assert.equal(s.ads.sdk.personalised, false);
  assert.equal(s.ads.sdk.started, true);

  await page.reload({ waitUntil: 'load' });
  s = await waitFor(page, 'the game to start again', (st) => !!st.scene && st.ads && st.ads.sdk.started);
  assert.equal(s.ads.consentPanel, false, 'the decline is remembered');
  assert.equal(s.ads.sdk.personalised, false);
  await page.browserContext().close();
});

test('quit leaves a page that says so and comes back with the keyboard', { timeout: 120000 }, async () => {
  const page = await freshPhone();
  await gotoGame(page, session.url, '?seed=1&offline=0');
  await tap(page, 'Quit');
  await page.waitForSelector('#closed:not([hidden])', { timeout: 10000 });
  const closed = await page.evaluate(() => ({
    title: document.getElementById('closedTitle').textContent,
    canvasHidden: document.getElementById('canvas').hidden,
    focused: document.activeElement && document.activeElement.id,
  }));
  assert.equal(closed.title, 'Slap Duel was closed');
  assert.equal(closed.canvasHidden, true, 'no dead canvas');
  assert.equal(closed.focused, 'comeBack');

  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.keyboard.press('Enter')]);
  const s = await waitFor(page, 'the game to come back', (st) => !!st.scene);
  assert.equal(s.scene, 'SplashScreen');
  await page.browserContext().close();
});
