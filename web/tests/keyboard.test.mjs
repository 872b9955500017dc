// The keyboard alone in the browser: every screen and dialog, from the
// consent panel to won and lost duels and out of the game. What can be
// pressed is what the game says a finger could press (the state line's
// `touchable`), never a list of our own: at each place the walk presses every
// button it has not pressed there yet with Tab and Enter, walks whatever that
// opens the same way, and comes back with Escape or the button that closes it.
// Only the moves that leave a place for good (answering the consent, leaving a
// duel, the result cards' ways on) are the route's, taken in turn until each
// has been. At the end every button seen was pressed. At each new set of
// buttons Tab must go round exactly them, Shift+Tab the other way, and the
// focused button, which the ring is drawn on, is said in the live region.
// The game's clock is held (?speed=0) and moved by the walk itself, as the
// driver's `frames` does: a card that shows for a second and a half is
// walked at leisure, and a duel is played out in a few seconds.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPhone, seedSave } from './harness.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { if (session) await session.close(); });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const RESULTS = ['completePannel', 'failPannel', 'LevelComplete', 'FinalComplete', 'LevelFailed'];
const resultUp = (s) => RESULTS.some((n) => s.objects[n] && s.objects[n].active);
// Where a button is: its scene, and whether a duel's result is up under it.
const placeOf = (s) => s.scene + (resultUp(s) ? ' (result)' : '');
const signature = (s) => `${placeOf(s)}: ${[...s.touchable].sort().join(' ')}`;
// The moves that leave a place for good, which the route takes itself.
// Withdrawing the advert consent ends adverts for the run (no rewarded offer
// shows after it), so the walk takes it last in each run.
const ROUTE = new Set(['AcceptConsent', 'DeclineConsent', 'Quit', 'Exit', 'ResetSaveData', 'ContinueBtn', 'WithdrawConsent',
  'GameExitMainMenu', 'PauseMainMenu', 'nextButton', 'WinMainMenu', 'NextLevel', 'CompleteRetryLevel',
  'CompleteMainMenu', 'retryButton', 'LossMainMenu', 'RetryLevel', 'MainMenu']);
// What the duel's screen may have over it.
const OVERLAYS = ['GameExit', 'PauseMenu', 'HelpScreen', 'SettingsPanel', 'Advertisement', 'ReviewPrompt'];
const routeMove = (s, name) => ROUTE.has(name) || /^\d+$/.test(name) || (resultUp(s) && name === 'PauseRetryLevel');

const focusName = (page) => page.evaluate(() => Module.ccall('slapduel_focus', 'string'));
// Frames until what can be pressed has stayed the same for 0.4 s (and
// something can), at most 15 s of game time; the state then.
const settle = (page) => page.evaluate(() => {
  const read = () => Module.ccall('slapduel_touchable', 'string');
  let last = '', same = 0;
  for (let i = 0; i < 300 && same < 8; ++i) {
    Module.ccall('slapduel_frames', null, ['number'], [3]);
    const now = read();
    same = now === last && JSON.parse(now).touchable.length ? same + 1 : 0;
    last = now;
  }
  return JSON.parse(Module.ccall('slapduel_state', 'string'));
});
// The game's first frames, once its page has loaded: the clock is held, so
// the walk runs them.
async function started(page) {
  await page.waitForFunction(() => window.Module && Module.calledRun && Module._slapduel_frames, { timeout: 30000 });
  await page.focus('#canvas');
  return settle(page);
}
async function openGame(page) {
  await page.goto(session.url + 'index.html?seed=1&speed=0', { waitUntil: 'load' });
  return started(page);
}
const frames = (page, n) => page.evaluate((k) => Module.ccall('slapduel_frames', null, ['number'], [k]), n);

// The live region's lines since the page began.
const said = (page) => page.evaluate(() => {
  if (window.saidWords === undefined) {
    window.saidWords = [];
    new MutationObserver((changes) => {
      for (const c of changes) for (const n of c.addedNodes) window.saidWords.push(n.textContent);
    }).observe(document.getElementById('spoken'), { childList: true });
  }
  return window.saidWords;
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

class Walk {
  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.seen = new Map();    // place|name -> where it was first seen
    this.pressed = new Set();  // place|name
    this.opens = new Map();   // place|name -> the signature its press led to
    this.rings = new Map();   // signature -> the buttons there
  }
  key(s, name) { return `${placeOf(s)}|${name}`; }
  unpressed(s) { return s.touchable.filter((n) => !this.pressed.has(this.key(s, n))); }

  // The state once settled; a new set of buttons is checked with the keyboard.
  async look(where) {
    const s = await settle(this.page);
    const sig = signature(s);
    for (const n of s.touchable) if (!this.seen.has(this.key(s, n))) this.seen.set(this.key(s, n), where);
    if (this.rings.has(sig)) return s;
    this.rings.set(sig, s.touchable);
    const forward = await tabCycle(this.page);
    assert.deepEqual([...forward].sort(), [...s.touchable].sort(), `${where} (${sig}): Tab goes round these`);
    const backward = await tabCycle(this.page, true);
    assert.ok(sameRing(forward, backward), `${where}: Shift+Tab goes ${backward} against Tab's ${forward}`);
    // The ring sits on the focused button, and the live region says which.
    if (forward.length > 1) {
      const before = (await said(this.page)).length;
      await tabOnce(this.page, false);
      const end = Date.now() + 3000;
      while ((await said(this.page)).length === before && Date.now() < end) await sleep(20);
      assert.ok((await said(this.page)).length > before, `${where}: moving the focus is said`);
    }
    return s;
  }

  // Tab to the button, then Enter; a tab the press opened (the privacy
  // policy, a review) is closed again and the game brought back to the front.
  async press(s, name) {
    for (let i = 0; i < 40 && (await focusName(this.page)) !== name; ++i) await tabOnce(this.page, false);
    assert.equal(await focusName(this.page), name, `Tab reaches ${name} in ${signature(s)}`);
    await this.page.keyboard.press('Enter');
    if (process.env.WALK_LOG) console.log(`${(performance.now() / 1000).toFixed(1)} press ${name} in ${signature(s)}`);
    this.pressed.add(this.key(s, name));
    // The privacy policy opens in a tab of its own.
    const policy = /PrivacyPolicy/.test(name);
    let others = [];
    for (const end = Date.now() + (policy ? 10000 : 30); ;) {
      others = (await this.context.pages()).filter((p) => p !== this.page);
      if (others.length || Date.now() > end) break;
      await sleep(20);
    }
    assert.ok(!policy || others.length, `${name} opens the privacy policy`);
    if (others.length) {
      for (const p of others) await p.close();
      await this.page.bringToFront();
      await this.page.focus('#canvas');
    }
  }

  // Whether pressing `name` in `s` would press something new: it was not
  // pressed there yet, or what it opened (not one of the places in `stack`)
  // still holds unpressed buttons. The route's moves are left to the route.
  worth(s, name, stack) {
    if (routeMove(s, name)) return false;
    if (!this.pressed.has(this.key(s, name))) return true;
    const led = this.opens.get(this.key(s, name));
    return !!led && !stack.includes(led) && this.rings.get(led).some((m) =>
      !routeMove(s, m) && !this.pressed.has(`${led.split(': ')[0]}|${m}`));
  }
  // The button of `s` whose press led to where `name` shows.
  opener(s, name) {
    return s.touchable.find((n) => {
      const led = this.opens.get(this.key(s, n));
      return led && led.split(': ')[1].split(' ').includes(name);
    });
  }

  // Presses `name` and looks at what shows then, which is kept as what it opens.
  async open(s, name, where) {
    await this.press(s, name);
    const now = signature(await this.look(where));
    if (!this.opens.has(this.key(s, name))) this.opens.set(this.key(s, name), now);
    return now;
  }

  // Presses every button here not pressed here yet but the route's, walking
  // what each opens and coming back; a button whose earlier press led to
  // buttons still unpressed is pressed again. `homes` are the places this
  // walk came through, outermost first. Returns the signature it ends on.
  // A duel's result moves on by itself (its panel gives way to the level's
  // card, an advert comes): the walk carries on from the card shown.
  async sweep(where, homes = []) {
    let s = await this.look(where);
    let home = signature(s);
    const stack = () => [...homes, home];
    for (let presses = 0; presses < 60; ++presses) {
      s = await this.look(where);
      let sig = signature(s);
      if (sig !== home) {
        if (homes.includes(sig)) return sig;
        sig = await this.back(stack(), where);
        if (homes.includes(sig)) return sig;
        if (sig !== home) home = sig;  // the result moved on
        s = await this.look(where);
      }
      const name = s.touchable.find((n) => this.worth(s, n, stack()));
      if (!name) return home;
      const now = await this.open(s, name, `${where} > ${name}`);
      if (now !== home && !homes.includes(now)) {
        const ended = await this.sweep(`${where} > ${name}`, stack());
        if (ended !== home && homes.includes(ended)) return ended;
      }
    }
    assert.fail(`${where}: the walk goes round in circles`);
  }

  // Escape until one of the places on the way here shows again, or the
  // screen it came from with nothing over it (a duel's screen or result
  // moves on by itself: a tutorial tip, the level's card after the panel).
  async back(stack, where) {
    const bare = (s) => stack.some((h) => h.startsWith(placeOf(s) + ':')) &&
      !OVERLAYS.some((n) => s.objects[n] && s.objects[n].active);
    for (let i = 0; i < 4; ++i) {
      const s = await settle(this.page);
      if (stack.includes(signature(s)) || (s.scene === 'GamePlay' && bare(s))) return signature(s);
      // An advert takes no back key: it is closed with its own button.
      if (s.objects.Advertisement && s.objects.Advertisement.active && s.touchable.length === 1)
        await this.press(s, s.touchable[0]);
      else
        await this.page.keyboard.press('Escape');
    }
    const s = await settle(this.page);
    assert.ok(stack.includes(signature(s)), `${where}: no way back from ${signature(s)} to ${stack.at(-1)}`);
    return signature(s);
  }

  // The route's move `name`, once it shows; whatever else is new there
  // (a tutorial tip that came meanwhile) is pressed first.
  async take(where, name) {
    const s = await this.news(where, name);
    assert.ok(s.touchable.includes(name), `${where}: ${name} is in ${signature(s)}`);
    await this.press(s, name);
  }
  // Whatever is new where the walk is now pressed (an advert that came
  // meanwhile closed, unless it is `name`); the state then.
  async news(where, name) {
    let s = await this.look(where);
    if (s.objects.Advertisement && s.objects.Advertisement.active && s.touchable.length === 1 && s.touchable[0] !== name) {
      await this.press(s, s.touchable[0]);
      s = await this.look(where);
    }
    for (let i = 0; i < 6 && s.touchable.some((n) => this.worth(s, n, [signature(s)])); ++i) {
      await this.sweep(where);
      s = await this.look(where);
    }
    return s;
  }
  // The pause menu, once shown: the pause button may show an advert first,
  // which is closed. `atOnce` presses the pause button before anything new
  // around it (a lost duel's panel soon gives way to its card, which covers
  // the button).
  async paused(where, atOnce = false) {
    for (let i = 0; i < 5; ++i) {
      const s = atOnce ? await this.look(where) : await this.news(where, 'PauseGame');
      if (s.touchable.includes('PauseMainMenu')) return s;
      if (s.objects.Advertisement && s.objects.Advertisement.active && s.touchable.length === 1)
        await this.press(s, s.touchable[0]);
      else if (s.touchable.includes('PauseGame'))
        await this.press(s, 'PauseGame');
    }
    assert.fail(`${where}: the pause menu shows`);
  }
  async pause(where, name) { await this.press(await this.paused(where), name); }

  // The settings opened from here withdraw the advert consent, which ends
  // adverts for the run: the walk does it last in a run. WITHDRAW shows only
  // while the consent is given, and the personalised adverts' switch goes
  // away with the consent: the switch is pressed first (giving a declined
  // consent, or declining and giving it again), then WITHDRAW; what else the
  // settings hold is pressed after, and CloseSettings brings back `from`.
  async withdraw(where) {
    const from = await this.look(where);
    await this.press(from, 'OpenSettings');
    let s = await this.look(`${where} > OpenSettings`);
    for (let i = 0; i < 3 && !(s.touchable.includes('WithdrawConsent') &&
      this.pressed.has(this.key(s, 'TogglePersonalisedAds'))); ++i) {
      assert.ok(s.touchable.includes('TogglePersonalisedAds'), `${where}: the consent can be changed in ${signature(s)}`);
      await this.press(s, 'TogglePersonalisedAds');
      s = await this.look(`${where} > TogglePersonalisedAds`);
    }
    assert.ok(s.touchable.includes('WithdrawConsent'), `${where}: WITHDRAW is in ${signature(s)}`);
    await this.press(s, 'WithdrawConsent');
    let back = await this.sweep(`${where} > WithdrawConsent`, [signature(from)]);
    if (back !== signature(from)) {
      await this.press(await this.look(`${where} > WithdrawConsent`), 'CloseSettings');
      back = signature(await this.look(`${where}, withdrawn`));
    }
    assert.equal(back, signature(from), `${where}: the settings close again`);
  }
  // The first of `names` not yet taken where the walk is now, else the first.
  async takeNew(where, names) {
    const s = await this.look(where);
    const shown = names.filter((n) => s.touchable.includes(n));
    assert.ok(shown.length, `${where}: one of ${names} is in ${signature(s)}`);
    const name = shown.find((n) => !this.pressed.has(this.key(s, n))) || shown.at(-1);
    await this.press(s, name);
    return name;
  }
  // Space every third of a second, until the result shows.
  async playOut(where) {
    await settle(this.page);
    for (let i = 0; i < 1000; ++i) {
      const up = await this.page.evaluate((results) =>
        results.some((n) => Module.ccall('slapduel_rect', 'string', ['string'], [n]) !== 'null'), RESULTS);
      if (up) return;
      await this.page.keyboard.press('Space');
      await frames(this.page, 40);
    }
    assert.fail(`${where}: the duel played with the space bar ends`);
  }
}

// The game was closed: the page says so, and its button, on the keyboard's
// focus, brings the game back.
async function comeBack(page) {
  for (let i = 0; i < 200 && await page.evaluate(() => document.getElementById('closed').hidden); ++i) await sleep(50);
  assert.equal(await page.evaluate(() => document.activeElement && document.activeElement.id), 'comeBack');
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.keyboard.press('Enter')]);
  await started(page);
}

// What the window's keyboard walk presses, by place, and what only this
// route reaches (the boosts, the level grid's other levels, lost duels' cards).
const EVERY = {
  SplashScreen: 'AcceptConsent DeclineConsent OpenPrivacyPolicy Quit',
  MainMenu: 'CloseAlert CloseExitDialogue CloseHelp CloseResetDialogue CloseReviewPrompt CloseSettings CloseStore ' +
    'ContinueBtn Exit ItemButton0 ItemButton1 ItemButton2 ItemButton3 NextTextSize OpenExitDialogue OpenHelp ' +
    'OpenResetDialogue OpenSettings OpenStore PlayBtn RateStar1 RateStar2 RateStar3 RateStar4 RateStar5 ' +
    'ReadPrivacyPolicy ResetSaveData ShowRateUs ToggleMusic TogglePersonalisedAds ToggleReduceMotion ' +
    'ToggleSoundEffects ToggleVibration VolumeDown VolumeUp WithdrawConsent',
  PlayerSelection: 'BackBtn NextBtn PlayBtn PrevBtn',
  LevelSelection: '1 2 3 BackBtn',
  GamePlay: 'CloseAdvertisement CloseHelp CloseSettings GameExitMainMenu GameExitStay NextTextSize OpenGameExit ' +
    'OpenHelp OpenSettings PauseGame PauseMainMenu PauseRetryLevel ReadPrivacyPolicy ResumeGame ToggleMusic ' +
    'TogglePersonalisedAds ToggleReduceMotion ToggleSoundEffects ToggleVibration VolumeDown VolumeUp ' +
    'WithdrawConsent heathGetButton powerGetButton',
  'GamePlay (result)': 'CloseAdvertisement CloseHelp CloseReviewPrompt CloseSettings CompleteMainMenu ' +
    'CompleteRetryLevel GameExitMainMenu GameExitStay GetRewardComplete LevelCompleteRateUs NextLevel NextTextSize ' +
    'OpenGameExit OpenHelp OpenSettings PauseGame PauseMainMenu PauseRetryLevel RateStar1 RateStar2 RateStar3 ' +
    'RateStar4 RateStar5 ReadPrivacyPolicy ResumeGame ShowRateUs ToggleMusic TogglePersonalisedAds ' +
    'ToggleReduceMotion ToggleSoundEffects ToggleVibration VolumeDown VolumeUp WinMainMenu WithdrawConsent ' +
    'nextButton succesGetRewardButton GetRewardFail LossMainMenu MainMenu RetryLevel failGetRewardButton retryButton',
};

// The ways on from a duel's panel, then from the level's card after it (the
// last one the way on once each was taken).
const WIN = { panel: ['nextButton', 'WinMainMenu'], card: ['NextLevel', 'CompleteMainMenu', 'CompleteRetryLevel'] };
const LOSS = { panel: ['retryButton', 'LossMainMenu'], card: ['MainMenu', 'RetryLevel'] };

// Duels played out until every button of their result cards was pressed: a
// way on from the panel not taken yet is taken at once, else the cards are
// walked and the level's card left by its first way on not taken yet.
async function duels(walk, moves, kind) {
  const all = [...moves.panel, ...moves.card];
  // Withdrawing the consent is left to the run's end.
  const left = () => [...walk.seen.keys()].filter((k) => k.startsWith('GamePlay (result)|') && !walk.pressed.has(k) &&
    k !== 'GamePlay (result)|WithdrawConsent');
  for (let round = 1; round <= 24; ++round) {
    const where = `${kind} duel ${round}`;
    // From the main menu through the level grid to the first level, so that
    // the levels won stay low and each duel's cards are the same ones.
    if ((await settle(walk.page)).scene === 'MainMenu') {
      await walk.take(`main menu before ${where}`, 'PlayBtn');
      await walk.take(`player selection before ${where}`, 'PlayBtn');
      await walk.take(`level selection before ${where}`, '1');
    }
    await walk.sweep(where);
    await walk.playOut(where);
    let panel = await walk.look(`${where}, the duel's panel`);
    // An advert may come first: it is closed.
    while (panel.objects.Advertisement && panel.objects.Advertisement.active && panel.touchable.length === 1) {
      await walk.press(panel, panel.touchable[0]);
      panel = await walk.look(`${where}, the duel's panel after the advert`);
    }
    if (process.env.WALK_LOG) console.log(`${(performance.now() / 1000).toFixed(1)} panel ${signature(panel)} frame ${panel.frame}`);
    // The panel shows for a second and a half of game time: a way on from it
    // not taken yet is taken at once, or one behind its buttons (the pause
    // menu's, the leave dialogue's); else one of its buttons is pressed at
    // once, whatever it opens walked, then the level's card after it.
    const way = moves.panel.find((n) => panel.touchable.includes(n) && !walk.pressed.has(walk.key(panel, n)));
    const behind = [...walk.seen.keys()].filter((k) => k.startsWith('GamePlay (result)|') && !walk.pressed.has(k))
      .map((k) => k.split('|')[1]).find((n) => routeMove(panel, n) && walk.opener(panel, n));
    const here = panel.touchable.find((n) => walk.worth(panel, n, [signature(panel)]));
    if (way) {
      await walk.press(panel, way);
    } else if (behind) {
      await walk.press(panel, walk.opener(panel, behind));
      await walk.take(`${where}, the duel's panel > ${walk.opener(panel, behind)}`, behind);
    } else {
      if (here) {
        await walk.open(panel, here, `${where}, the duel's panel > ${here}`);
        await walk.sweep(`${where}, the duel's panel > ${here}`, [signature(panel)]);
        await walk.back([signature(panel)], `${where}, the duel's panel > ${here}`);
      }
      await walk.sweep(`${where}, the level's card`);
      await walk.takeNew(`${where}, the level's card`, moves.card);
    }
    const taken = all.every((n) => walk.pressed.has(`GamePlay (result)|${n}`));
    if (taken && left().length === 0) return;
  }
  assert.fail(`the ${kind} duels' cards are never all walked: ${left()}`);
}

test('every button of every screen and dialog is reached and pressed once by keyboard', { timeout: 300000 }, async () => {
  const started = Date.now();
  const context = await session.browser.createBrowserContext();
  const page = await openPhone(context, 412, 915, 1);
  const walk = new Walk(context, page);
  // A strong fighter: a duel is over in a few slaps.
  await seedSave(page, session.url, { PlayerPower: 5000, PlayerHealth: 5000 });
  await openGame(page);
  await said(page);

  await walk.sweep('consent');
  await walk.take('consent', 'DeclineConsent');
  await walk.sweep('main menu');
  // Through the selection screens (walked from the main menu) into the first duel.
  await walk.take('main menu', 'PlayBtn');
  await walk.take('player selection', 'PlayBtn');
  await walk.take('level selection', '1');
  await walk.sweep('the first duel');
  await walk.pause('the first duel', 'PauseMainMenu');
  await walk.take('main menu after the duel', 'ContinueBtn');
  await walk.take('the duel continued', 'OpenGameExit');
  await walk.take('leave-the-duel dialogue', 'GameExitMainMenu');

  // Won duels, each left another way.
  await duels(walk, WIN, 'won');
  if ((await settle(page)).scene !== 'MainMenu') {
    await walk.pause('after the won duels', 'PauseMainMenu');
  }
  // Each level of the grid played once, left through the pause menu.
  for (let round = 1; ; ++round) {
    await walk.take(`main menu before level ${round}`, 'PlayBtn');
    await walk.take(`player selection before level ${round}`, 'PlayBtn');
    const grid = await walk.look(`level selection before level ${round}`);
    const level = grid.touchable.find((n) => /^\d+$/.test(n) && !walk.pressed.has(walk.key(grid, n)));
    if (!level) {
      await walk.take('level selection, every level played', 'BackBtn');
      await walk.take('player selection, every level played', 'BackBtn');
      break;
    }
    assert.ok(round <= 8, 'every level of the grid is played');
    await walk.take(`level selection before level ${round}`, level);
    await walk.sweep(`level ${level}`);
    await walk.pause(`level ${level}`, 'PauseMainMenu');
  }
  // The duel's settings withdraw the consent, last in this run.
  // The duel started again, whose boost tiles offer a rewarded video again
  // once another has loaded since the duel asked for one.
  await walk.take('main menu, the levels played', 'ContinueBtn');
  await walk.pause('the last duel', 'PauseRetryLevel');
  await frames(page, 600);
  await walk.pause('the last duel, a video loaded', 'PauseRetryLevel');
  await walk.paused('the last duel, started again');
  await walk.withdraw('pause menu of the last duel');
  await walk.pause('the last duel, withdrawn', 'PauseMainMenu');
  const win = await said(page);
  assert.ok(win.some((line) => /^You win: \d+ coins$/.test(line)), `the win is said: ${JSON.stringify(win.slice(-20))}`);

  // Leaving the game from the main menu, and coming back.
  await walk.take('main menu', 'OpenExitDialogue');
  await walk.take('exit dialogue', 'Exit');
  await comeBack(page);
  // Declined, the consent is asked again: Quit leaves the same way.
  await walk.take('consent after coming back', 'Quit');
  await comeBack(page);
  await walk.take('consent after coming back again', 'AcceptConsent');
  await walk.withdraw('main menu after accepting');
  await walk.take('main menu after withdrawing', 'OpenResetDialogue');
  await walk.take('reset dialogue', 'ResetSaveData');

  // A fighter too weak to win: lost duels.
  await seedSave(page, session.url, { PlayerPower: 1, PlayerHealth: 1 });
  await openGame(page);
  await walk.take('consent for the lost duels', 'AcceptConsent');
  await duels(walk, LOSS, 'lost');
  // The result's settings withdraw the consent, last in this run.
  if ((await settle(page)).scene !== 'MainMenu') {
    await walk.pause('after the lost duels', 'PauseMainMenu');
  }
  await walk.take('main menu after the lost duels', 'PlayBtn');
  await walk.take('player selection after the lost duels', 'PlayBtn');
  await walk.take('level selection after the lost duels', '1');
  // Then the result's pause menu, each of whose ways leaves it: it is
  // opened again over the next lost duel's panel, before its card covers
  // the pause button.
  const lostPanel = async (where) => {
    // The state as soon as an advert or the pause button shows, without
    // waiting for it to settle: without adverts the panel gives way to the
    // card within the time the walk waits for a screen to settle.
    const shows = () => page.evaluate(() => {
      for (let i = 0; i < 60; ++i) {
        const now = JSON.parse(Module.ccall('slapduel_state', 'string'));
        const advert = now.objects.Advertisement && now.objects.Advertisement.active && now.touchable.length === 1;
        if (advert || now.touchable.includes('PauseGame')) return now;
        Module.ccall('slapduel_frames', null, ['number'], [2]);
      }
      return null;
    });
    for (let i = 0; i < 8; ++i) {
      const now = await shows();
      if (now && resultUp(now) && now.touchable.includes('PauseGame')) {
        await walk.press(now, 'PauseGame');
        return walk.paused(where, true);
      }
      if (now && !now.touchable.includes('PauseGame')) {
        await walk.press(now, now.touchable[0]);  // an advert, closed
        continue;
      }
      const s = await walk.look(where);
      if (resultUp(s) && s.touchable.includes('RetryLevel')) await walk.press(s, 'RetryLevel');
      else if (!resultUp(s)) await walk.playOut(where);
    }
    assert.fail(`${where}: no lost duel's panel with its pause button`);
  };
  await lostPanel('the last lost duel');
  await walk.withdraw('pause menu of the last lost duel');
  for (const name of ['ResumeGame', 'PauseRetryLevel', 'PauseMainMenu']) {
    if (walk.pressed.has(`GamePlay (result)|${name}`)) continue;
    const where = `the last lost duels' pause menu before ${name}`;
    const menu = await walk.look(where);
    if (!resultUp(menu) || !menu.touchable.includes(name)) await lostPanel(where);
    await walk.press(await walk.look(where), name);
  }

  const missed = [...walk.seen.keys()].filter((k) => !walk.pressed.has(k));
  assert.deepEqual(missed.map((k) => `${k} (${walk.seen.get(k)})`), [], 'every button seen is pressed by keyboard');
  const unpressed = Object.entries(EVERY).flatMap(([place, names]) => names.split(' ').map((n) => `${place}|${n}`))
    .filter((k) => !walk.pressed.has(k));
  assert.deepEqual(unpressed, [], 'the walk presses every button the window walk does, and the browser route\'s own');
  console.log(`keyboard walk: ${walk.rings.size} sets of buttons, ${walk.pressed.size} buttons pressed in ` +
    `${((Date.now() - started) / 1000).toFixed(1)} s:\n  ${[...walk.pressed].sort().join('\n  ')}`);
  await context.close();
});
