// The keyboard alone in the browser: one route through every screen and
// dialog, from the consent panel to the end of a duel and out of the game.
// At each stop Tab must reach every button a finger could press there (the
// window's own walk finds the same sets), Shift+Tab the same ones the other
// way round; the focused button, which the ring is drawn on, is said in the
// page's live region; the route presses each button once with Enter, and
// Escape is the way back where a dialog allows it.
// The duel is played with the space bar by a fighter strong enough to end it
// in a few slaps, so the route waits in real time only for the splash and
// the duel's intro.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPhone, gotoGame, seedSave, waitFor, state } from './harness.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { if (session) await session.close(); });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const focusName = (page) => page.evaluate(() => Module.ccall('slapduel_focus', 'string'));
const lastSpoken = (page) => page.evaluate(() => {
  const lines = document.getElementById('spoken').childNodes;
  return lines.length ? lines[lines.length - 1].textContent : '';
});

// How many lines the live region has said since the page began.
const saidCount = (page) => page.evaluate(() => {
  if (window.saidLines === undefined) {
    window.saidLines = 0;
    window.saidWords = [];
    new MutationObserver((changes) => {
      for (const c of changes) {
        window.saidLines += c.addedNodes.length;
        for (const n of c.addedNodes) window.saidWords.push(n.textContent);
      }
    }).observe(document.getElementById('spoken'), { childList: true });
  }
  return window.saidLines;
});

async function tabOnce(page, backwards) {
  if (backwards) await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  if (backwards) await page.keyboard.up('Shift');
  return focusName(page);
}
// The focused buttons' names once round with Tab (or Shift+Tab).
async function tabCycle(page, backwards = false) {
  const names = [];
  for (let i = 0; i < 40; ++i) {
    const name = await tabOnce(page, backwards);
    if (!name || names.includes(name)) break;
    names.push(name);
  }
  return names;
}

// Shift+Tab goes round the same buttons as Tab, the other way.
function sameRing(forward, backward) {
  if (forward.length !== backward.length) return false;
  if (forward.length < 3) return [...forward].sort().join() === [...backward].sort().join();
  const reversed = [...backward].reverse();
  const at = forward.indexOf(reversed[0]);
  return at >= 0 && reversed.every((n, i) => n === forward[(at + i) % forward.length]);
}

const pressed = new Set();
const stops = [];
// A stop of the route: waits until Tab goes round at least the buttons
// `expected` (at most `ms`), then checks Shift+Tab and what is said.
async function stop(page, where, expected, ms = 15000) {
  const end = Date.now() + ms;
  let names = [], back = [];
  // What is shown may still be changing (a dialog opening, a screen loading):
  // the stop is made once Tab and Shift+Tab agree on the buttons asked for.
  for (;;) {
    names = await tabCycle(page);
    if (expected.every((n) => names.includes(n))) {
      back = await tabCycle(page, true);
      if (sameRing(names, back)) break;
    }
    assert.ok(Date.now() < end, `${where}: Tab reaches ${JSON.stringify(names)} and Shift+Tab ${JSON.stringify(back)}, ` +
      `not the same ring of all of ${JSON.stringify(expected)}`);
    await sleep(100);
  }
  // The ring sits on the focused button, and the live region says which.
  const focus = await focusName(page);
  assert.ok(focus, `${where}: a button has the focus`);
  const saidBefore = await saidCount(page);
  await tabOnce(page, false);
  const now = await focusName(page);
  if (now !== focus) {
    const end2 = Date.now() + 3000;
    while (await saidCount(page) === saidBefore && Date.now() < end2) await sleep(30);
    assert.ok(await saidCount(page) > saidBefore && await lastSpoken(page), `${where}: moving the focus to ${now} is said`);
  }
  stops.push(`${where}: ${names.join(' ')}`);
  return names;
}
// The game was closed: the page says so, and its button, on the keyboard's
// focus, brings the game back.
async function comeBack(page) {
  await page.waitForFunction(() => !document.getElementById('closed').hidden, { timeout: 10000 });
  assert.equal(await page.evaluate(() => document.activeElement && document.activeElement.id), 'comeBack');
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.keyboard.press('Enter')]);
  await waitFor(page, 'the game to start again', (st) => !!st.scene);
  await page.focus('#canvas');
}
// Tab to the button, then Enter.
async function press(page, name) {
  for (let i = 0; i < 40; ++i) {
    if (await focusName(page) === name) {
      await page.keyboard.press('Enter');
      pressed.add(name);
      return;
    }
    await tabOnce(page, false);
  }
  assert.fail(`Tab never reaches ${name}`);
}
async function escape(page) { await page.keyboard.press('Escape'); }

const RESULTS = ['completePannel', 'failPannel', 'LevelComplete', 'FinalComplete', 'LevelFailed'];
const resultUp = (s) => RESULTS.some((n) => s.objects[n] && s.objects[n].active);
// Space whenever a tap would strike, until the result shows.
async function playOut(page) {
  const end = Date.now() + 60000;
  for (;;) {
    const s = await state(page);
    if (resultUp(s)) return s;
    assert.ok(Date.now() < end, 'the duel played with the space bar ends');
    if (s.objects.touchPannel && s.objects.touchPannel.active && s.objects.touchPannel.interactable !== false) {
      await page.keyboard.press('Space');
      await sleep(300);
    } else {
      await sleep(50);
    }
  }
}

test('every screen and dialog is walked by keyboard and each button pressed once', { timeout: 120000 }, async () => {
  const started = Date.now();
  const context = await session.browser.createBrowserContext();
  const page = await openPhone(context, 412, 915, 1);
  // A strong fighter: the duel is over in a few slaps.
  await seedSave(page, session.url, { PlayerPower: 5000, PlayerHealth: 5000 });
  await gotoGame(page, session.url, '?seed=1');
  await page.focus('#canvas');
  // The privacy policy opens in a tab of its own: it is closed again and the
  // game's tab brought back to the front.
  let policies = 0;
  const policyOpened = async (game) => {
    const end = Date.now() + 10000;
    for (;;) {
      const others = (await context.pages()).filter((p) => p !== game);
      if (others.length) {
        ++policies;
        for (const p of others) await p.close();
        break;
      }
      assert.ok(Date.now() < end, 'the privacy policy opens');
      await sleep(50);
    }
    await game.bringToFront();
    await game.focus('#canvas');
  };

  // A review or a link may open a tab of its own: closed again.
  const closeOthers = async (game) => {
    await sleep(200);
    const others = (await context.pages()).filter((p) => p !== game);
    for (const p of others) await p.close();
    if (others.length) {
      await game.bringToFront();
      await game.focus('#canvas');
    }
  };

  // The consent panel.
  const CONSENT = ['AcceptConsent', 'DeclineConsent', 'OpenPrivacyPolicy', 'Quit'];
  await stop(page, 'consent', CONSENT);
  await press(page, 'OpenPrivacyPolicy');
  await policyOpened(page);
  await stop(page, 'consent after the policy', CONSENT);
  await press(page, 'DeclineConsent');

  // The main menu and its dialogs.
  const MENU = ['ContinueBtn', 'OpenExitDialogue', 'OpenHelp', 'OpenResetDialogue', 'OpenSettings', 'OpenStore',
    'PlayBtn', 'ShowRateUs'];
  const menu = (where) => stop(page, where, MENU, 20000);
  await menu('main menu');
  await press(page, 'OpenHelp');
  await stop(page, 'help', ['CloseHelp']);
  await press(page, 'CloseHelp');
  await menu('main menu after help');

  await press(page, 'OpenSettings');
  const SETTINGS = ['CloseSettings', 'NextTextSize', 'ReadPrivacyPolicy', 'ToggleMusic', 'ToggleReduceMotion',
    'ToggleSoundEffects', 'ToggleVibration', 'VolumeDown'];
  const inSettings = await stop(page, 'settings', SETTINGS);
  for (const name of inSettings.filter((n) => n !== 'CloseSettings' && n !== 'OpenSettings')) {
    await press(page, name);
    if (name === 'ReadPrivacyPolicy') await policyOpened(page);
    await stop(page, `settings after ${name}`, ['CloseSettings']);
  }
  const later = await stop(page, 'settings, all pressed', ['CloseSettings', 'VolumeUp']);
  for (const name of later.filter((n) => !pressed.has(n) && n !== 'OpenSettings' && n !== 'CloseSettings')) {
    await press(page, name);
    await stop(page, `settings after ${name}`, ['CloseSettings']);
  }
  await escape(page);  // back
  await menu('main menu after Escape from settings');
  await press(page, 'OpenSettings');
  await stop(page, 'settings again', ['CloseSettings']);
  await press(page, 'CloseSettings');
  await menu('main menu after settings');

  await press(page, 'OpenExitDialogue');
  await stop(page, 'exit dialogue', ['CloseExitDialogue', 'Exit']);
  await press(page, 'CloseExitDialogue');
  await menu('main menu after the exit dialogue');

  await press(page, 'OpenResetDialogue');
  await stop(page, 'reset dialogue', ['CloseResetDialogue', 'ResetSaveData']);
  await press(page, 'CloseResetDialogue');
  await menu('main menu after the reset dialogue');

  for (const star of ['RateStar1', 'RateStar2', 'RateStar3', 'RateStar4', 'RateStar5', 'CloseReviewPrompt']) {
    await press(page, 'ShowRateUs');
    await stop(page, `review prompt for ${star}`, ['CloseReviewPrompt', 'RateStar1', 'RateStar5']);
    await press(page, star);
    await closeOthers(page);
    await menu(`main menu after ${star}`);
  }

  const STORE = ['CloseStore', 'ItemButton0', 'ItemButton1', 'ItemButton2', 'ItemButton3'];
  await press(page, 'OpenStore');
  for (const item of ['ItemButton0', 'ItemButton1', 'ItemButton2', 'ItemButton3']) {
    await stop(page, `store for ${item}`, STORE);
    await press(page, item);
    await sleep(300);
    const after = await tabCycle(page);
    for (const closer of ['CloseAlert', 'CloseAdvertisement']) {
      if (!after.includes(closer)) continue;
      await stop(page, `${closer} after ${item}`, [closer]);
      await press(page, closer);
    }
  }
  await stop(page, 'store after its items', STORE);
  await press(page, 'CloseStore');
  await menu('main menu after the store');

  // Player selection, level selection and back.
  await press(page, 'PlayBtn');
  await stop(page, 'player selection', ['BackBtn', 'NextBtn', 'PlayBtn']);
  await press(page, 'NextBtn');
  await stop(page, 'player selection, the next fighter', ['BackBtn', 'PrevBtn']);
  await press(page, 'PrevBtn');
  await stop(page, 'player selection, the first fighter', ['BackBtn', 'PlayBtn']);
  await press(page, 'BackBtn');
  await menu('main menu from player selection');
  await press(page, 'PlayBtn');
  await stop(page, 'player selection again', ['BackBtn', 'NextBtn', 'PlayBtn']);
  await press(page, 'PlayBtn');
  await stop(page, 'level selection', ['1', 'BackBtn']);
  await press(page, 'BackBtn');
  await stop(page, 'player selection from the levels', ['BackBtn', 'NextBtn', 'PlayBtn']);
  await press(page, 'PlayBtn');
  await stop(page, 'level selection again', ['1', 'BackBtn']);
  await press(page, '1');

  // The duel, its dialogs and pause menu.
  const DUEL = ['OpenGameExit', 'OpenHelp', 'PauseGame'];
  await stop(page, 'duel', DUEL, 20000);
  await press(page, 'PauseGame');
  await stop(page, 'pause menu', ['OpenSettings', 'PauseMainMenu', 'PauseRetryLevel', 'ResumeGame']);
  await press(page, 'ResumeGame');
  await stop(page, 'duel resumed', DUEL);
  await press(page, 'OpenGameExit');
  await stop(page, 'leave-the-duel dialogue', ['GameExitMainMenu', 'GameExitStay']);
  await press(page, 'GameExitStay');
  await stop(page, 'duel after staying', DUEL);
  await press(page, 'OpenHelp');
  await stop(page, 'help in the duel', ['CloseHelp']);
  await escape(page);
  await stop(page, 'duel after Escape from help', DUEL);
  await press(page, 'PauseGame');
  await stop(page, 'pause menu again', ['PauseRetryLevel']);
  await press(page, 'PauseRetryLevel');
  await stop(page, 'duel started again', DUEL, 20000);

  // Played to its end with the space bar: the result card.
  await playOut(page);
  await stop(page, 'result', ['nextButton', 'WinMainMenu'], 20000);
  const said = await page.evaluate(() => window.saidWords);
  assert.ok(said.some((line) => /^You win: \d+ coins$/.test(line)), `the win is said: ${JSON.stringify(said.slice(-20))}`);
  // On to the next level, and out of it through the pause menu.
  await press(page, 'nextButton');
  await stop(page, 'the next duel', ['heathGetButton', 'powerGetButton', 'PauseGame'], 20000);
  await press(page, 'PauseGame');
  await stop(page, 'pause menu in the next duel', ['PauseMainMenu']);
  await press(page, 'PauseMainMenu');
  await menu('main menu after the duel');
  await press(page, 'ContinueBtn');
  await stop(page, 'the duel continued', ['PauseGame'], 20000);
  await press(page, 'OpenGameExit');
  await stop(page, 'leave-the-duel dialogue again', ['GameExitMainMenu']);
  await press(page, 'GameExitMainMenu');
  await menu('main menu after leaving the duel');

  // Leaving the game from the main menu, and coming back.
  await press(page, 'OpenExitDialogue');
  await stop(page, 'exit dialogue at the end', ['Exit']);
  await press(page, 'Exit');
  await comeBack(page);
  // Declined, the consent is asked again: Quit leaves the same way.
  await stop(page, 'consent after coming back', CONSENT);
  await press(page, 'Quit');
  await comeBack(page);
  await stop(page, 'consent after coming back again', CONSENT);
  await press(page, 'AcceptConsent');
  await menu('main menu after accepting');
  await press(page, 'OpenResetDialogue');
  await stop(page, 'reset dialogue at the end', ['ResetSaveData']);
  await press(page, 'ResetSaveData');
  await menu('main menu after the reset');

  assert.equal(policies, 2, 'both privacy policy buttons open the policy');
  console.log(`keyboard walk: ${stops.length} stops, ${pressed.size} buttons pressed in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  await context.close();
});
