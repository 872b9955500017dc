// Frame strips of the duel from headless Chromium, one picture every 0.25 s of
// game time: the intro, a PERFECT slap and the knock-out, each as its own
// pictures and one contact sheet.
//   node web/tests/strips.mjs [FOLDER] [WIDTHxHEIGHT] [DEVICE-PIXELS]
// (default /tmp/slapduel-strips, 412x915 at 2.625).
//
// The page's clock and animation frames are held by the tool: each frame is
// exactly 1/60 s, stepped on demand, so a picture is taken at the frame it is
// meant for however slow the software renderer is, and a tap can land on the
// frame the meter reads its middle.
import fs from 'node:fs';
import path from 'node:path';
import { openBrowser, openPhone, gotoGame, shown, state, centreOf } from './harness.mjs';

const out = process.argv[2] || '/tmp/slapduel-strips';
const [width, height] = (process.argv[3] || '412x915').split('x').map(Number);
const scale = Number(process.argv[4] || 2.625);
const framesPerPicture = 15;  // 0.25 s
fs.mkdirSync(out, { recursive: true });

// Installed before the page's own scripts: performance.now() and
// requestAnimationFrame() answer to window.slapduelFrames.step(n).
function holdTheClock() {
  const realNow = performance.now.bind(performance);
  let clock = realNow(), waiting = [];
  performance.now = () => clock;
  window.requestAnimationFrame = (cb) => { waiting.push(cb); return waiting.length; };
  window.cancelAnimationFrame = () => {};
  window.slapduelFrames = {
    frame: 0,
    step(n) {
      for (let i = 0; i < n; ++i) {
        clock += 1000 / 60;
        ++this.frame;
        const now = waiting;
        waiting = [];
        for (const cb of now) cb(clock);
      }
    },
  };
}

const step = (page, n = 1) => page.evaluate((k) => window.slapduelFrames.step(k), n);

async function stepUntil(page, what, test, maxFrames = 60 * 120) {
  for (let i = 0; i < maxFrames; ++i) {
    const s = await state(page);
    if (s && test(s)) return s;
    await step(page, 1);
  }
  throw new Error(`no ${what} within ${maxFrames} frames`);
}

// Starts a held page and waits (in real time) for the game to be running.
async function openHeld(session, query) {
  const page = await openPhone(session.browser, width, height, scale);
  await page.evaluateOnNewDocument(holdTheClock);
  await page.goto(session.url + 'index.html' + query, { waitUntil: 'load' });
  const end = Date.now() + 60000;
  while (!(await page.evaluate(() => !!(window.Module && Module.calledRun)))) {
    if (Date.now() > end) throw new Error(`the game did not start:\n${page.log.slice(-10).join('\n')}`);
    await new Promise((r) => setTimeout(r, 100));
  }
  return page;
}

// A finger down on the shown object `name`, held for a frame, and lifted.
async function touch(page, s, name) {
  const { x, y } = await centreOf(page, s, name);
  await page.touchscreen.touchStart(x, y);
  await step(page, 1);
  await page.touchscreen.touchEnd();
}

async function picture(page, name, list) {
  const file = path.join(out, name);
  await page.screenshot({ path: file });
  list.push(file);
}

// `count` pictures, the first now, then one every 0.25 s, numbered on from
// the ones already in `list`.
async function strip(page, prefix, count, list = []) {
  for (let i = 0; i < count; ++i) {
    if (i > 0) await step(page, framesPerPicture);
    await picture(page, `${prefix}_${String(list.length).padStart(2, '0')}.png`, list);
  }
  return list;
}

// Taps the tap prompt two frames before the meter reaches its middle: the
// finger goes down at the next frame and lifts at the one after, where the
// slap is fired.
async function tapPerfect(page) {
  let last = null;
  for (let i = 0; i < 600; ++i) {
    const s = await state(page);
    const tip = Object.keys(s.objects).find((n) => n.startsWith('ShowInstruction_') && shown(s, n) &&
                                              s.objects[n].interactable !== false);
    if (tip) {  // a tip card's NEXT first: the meter waits for it
      await touch(page, s, tip);
      await step(page, 2);
      last = null;
      continue;
    }
    const m = s.duel && s.duel.meter;
    if (shown(s, 'touchPannel') && s.objects.touchPannel.interactable !== false && typeof m === 'number') {
      if (last !== null && m !== last) {
        const next = m + 2 * (m - last);
        if (Math.abs(next - 0.5) < 0.02) {
          await touch(page, s, 'touchPannel');
          return;
        }
      }
      last = m;
    } else {
      last = null;
    }
    await step(page, 1);
  }
  throw new Error('the meter never came round to its middle');
}

// One page of every picture of a strip, small, with its time under it. (It
// opens a tab of its own, which would hide the game's: made once the game's
// tab is closed.)
async function contactSheet(session, files, name) {
  const page = await session.browser.newPage();
  const cells = files.map((f, i) => `<figure><img src="data:image/png;base64,${fs.readFileSync(f).toString('base64')}">` +
                                   `<figcaption>${(i * framesPerPicture / 60).toFixed(2)} s</figcaption></figure>`).join('');
  const columns = Math.min(files.length, 6);
  await page.setViewport({ width: columns * 210 + 10, height: 100, deviceScaleFactor: 1 });
  await page.setContent(`<style>body{margin:5px;background:#222;color:#eee;font:14px sans-serif;display:grid;` +
                        `grid-template-columns:repeat(${columns},200px);gap:10px}figure{margin:0;text-align:center}` +
                        `img{width:200px;display:block}</style>${cells}`, { waitUntil: 'load' });
  const file = path.join(out, name);
  await page.screenshot({ path: file, fullPage: true });
  await page.close();
  return file;
}

const session = await openBrowser();
try {
  const tag = `${width}x${height}`;
  const strips = {};

  // The intro, from the scene's first frame to a little past the duel screen.
  let page = await openHeld(session, '?seed=1&offline=0&scene=GamePlay');
  await stepUntil(page, 'duel scene', (s) => s.scene === 'GamePlay');
  strips.intro = await strip(page, `intro_${tag}`, 19);

  // A PERFECT slap: tapped on the meter's middle, filmed from the tap on.
  await stepUntil(page, 'tap prompt', (s) => shown(s, 'touchPannel') && s.objects.touchPannel.interactable !== false);
  await tapPerfect(page);
  await step(page, 1);
  strips.perfect = await strip(page, `perfect_${tag}`, 12);

  // PERFECT slaps until the opponent is knocked out. Each blow is filmed
  // from its tap; the strip of the one that knocks out is kept, on to the
  // end card.
  const over = (st) => st.duel['AiFight.death'] || st.duel['playerController.death'];
  for (let blow = 0; ; ++blow) {
    if (blow === 12) throw new Error('no knock-out in 12 blows');
    const s = await stepUntil(page, 'the next turn', (st) => over(st) ||
      (shown(st, 'touchPannel') && st.objects.touchPannel.interactable !== false));
    if (over(s)) throw new Error('the duel ended between the player\'s turns');
    await tapPerfect(page);
    await step(page, 1);
    const frames = await strip(page, `ko_${tag}`, 8);
    if (!(await state(page)).duel['AiFight.death']) continue;
    // On to the end card.
    while (frames.length < 40 && !shown(await state(page), 'completePannel')) {
      await step(page, framesPerPicture);
      await picture(page, `ko_${tag}_${String(frames.length).padStart(2, '0')}.png`, frames);
    }
    strips.ko = frames;
    break;
  }
  await page.close();
  for (const [name, files] of Object.entries(strips))
    console.log(await contactSheet(session, files, `${name}_${tag}_sheet.png`));
} finally {
  await session.close();
}
