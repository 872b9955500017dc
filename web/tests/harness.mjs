// What the browser tests share: the built site served on 127.0.0.1, Debian's
// Chromium started headless in a fresh profile and driven over the DevTools
// protocol, and the game's own view of itself (the state line) read through
// the page.
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { startServer } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '..', '..');
export const site = process.env.SLAPDUEL_SITE || path.join(repo, 'build-web', 'site');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

// `root` (the built site by default) served on 127.0.0.1, through
// `intercept` when given (see serve.mjs).
export async function openBrowser({ root = site, intercept = null } = {}) {
  if (!fs.existsSync(path.join(root, 'slapduel.wasm')))
    throw new Error(`no browser build in ${root}: run ./run --web --build-only`);
  const { server, url } = await startServer(root, 0, intercept);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'slapduel-chromium-'));
  const args = [
    '--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // Software WebGL 2, as on a machine without a graphics card.
    '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const launch = () => puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
  // The network goes away: the server stops and drops the connections the
  // browser keeps open.
  const stopServer = () => new Promise((r) => {
    server.close(() => r());
    server.closeAllConnections();
  });
  const session = { browser: await launch(), url, stopServer };
  // The browser ends (closed, or killed at once with `kill`, as a crash or a
  // phone would) and starts again on the same profile.
  session.restart = async ({ kill = false } = {}) => {
    const old = session.browser, proc = old.process();
    if (kill && proc) {
      const gone = proc.exitCode !== null ? Promise.resolve() : new Promise((r) => proc.once('exit', r));
      proc.kill('SIGKILL');
      await gone;
    } else {
      await old.close().catch(() => {});
    }
    session.browser = await launch();
  };
  session.close = async () => {
    await session.browser.close().catch(() => {});
    if (server.listening) await stopServer();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return session;
}

export const origin = (url) => new URL(url).origin;

// A save file as the game writes it: the record's values with their digest.
export function saveFileText(values = {}) {
  const record = { Level: 1, Coins: 0, PlayerHealth: 100, PlayerPower: 40, EnemyHealth: 0, EnemyPower: 0,
                   PowerPrice: 50, HealthPrice: 50, ...values, hashOfSaveData: '' };
  record.hashOfSaveData = crypto.createHash('sha256').update(JSON.stringify(record, null, 4)).digest('hex');
  return JSON.stringify(record, null, 4);
}

// The site's storage emptied, then a saved game with `values` put in the
// page's journal, as a save of this browser's would leave it.
export async function seedSave(page, url, values) {
  const text = saveFileText(values);
  const copy = { generation: 1, time: Date.now(), digest: crypto.createHash('sha256').update(text).digest('hex'), text };
  await page.goto(url + 'manifest.webmanifest');
  await page.evaluate(async (c) => {
    localStorage.clear();
    await new Promise((r) => {
      const q = indexedDB.deleteDatabase('slapduel-save');
      q.onsuccess = q.onerror = q.onblocked = () => r();
    });
    localStorage.setItem('slapduel:file:SavedGame.json', JSON.stringify(c));
    localStorage.setItem('slapduel:generation', '1');
  }, copy);
}

// A phone-shaped tab with touch, `scale` device pixels to a CSS pixel. `log`
// collects the page's console lines.
export async function openPhone(browser, width = 540, height = 960, scale = 1) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: true, hasTouch: true });
  page.log = [];
  page.on('console', (m) => page.log.push(m.text()));
  page.on('pageerror', (e) => page.log.push(`pageerror: ${e.message}`));
  return page;
}

export async function state(page) {
  const line = await page.evaluate(() =>
    (window.Module && Module.calledRun && Module._slapduel_state) ? Module.ccall('slapduel_state', 'string') : null);
  return line ? JSON.parse(line) : null;
}

export async function waitFor(page, what, test, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const s = await state(page);
    if (s && test(s)) return s;
    if (Date.now() > end)
      throw new Error(`timed out waiting for ${what}; last scene ${s && s.scene}; page log:\n${page.log.slice(-15).join('\n')}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

export const shown = (s, name) => !!(s.objects[name] && s.objects[name].active);

// The centre of a shown object in CSS pixels: from the state line's rect
// when it has one, else from the page.
// The state line's rects are in the picture's pixels; touches arrive in the
// page's CSS pixels, which the page itself converts to.
export async function centreOf(page, s, name) {
  const rect = JSON.parse(await page.evaluate((n) => Module.ccall('slapduel_rect', 'string', ['string'], [n]), name));
  if (!rect) throw new Error(`${name} is not shown in ${s.scene}`);
  return { x: rect[0] + rect[2] / 2, y: rect[1] + rect[3] / 2 };
}

// Touches the shown button `name` like a finger: down and up in its middle.
export async function tap(page, name) {
  const s = await waitFor(page, `${name} to be shown`, (st) => shown(st, name) && st.objects[name].interactable !== false);
  const { x, y } = await centreOf(page, s, name);
  await page.touchscreen.tap(x, y);
}

export async function gotoGame(page, url, query = '') {
  await page.goto(url + 'index.html' + query, { waitUntil: 'load' });
  return waitFor(page, 'the game to start', (s) => !!s.scene);
}

// Buys a health boost on the duel screen (the game saves at once) and
// resolves once that save has returned, with the coins and price it holds.
export async function buyAndSave(page) {
  const s = await waitFor(page, 'the health boost', (st) => shown(st, 'heathGetButton') &&
                          st.objects.heathGetButton.interactable !== false);
  const saved = page.evaluate(() => new Promise((r) => window.addEventListener('slapduel-saved', (e) => {
    if (e.detail.name === 'SavedGame.json') r(true);
  })));
  await tap(page, 'heathGetButton');
  await saved;
  return { Coins: s.save.Coins - s.save.HealthPrice, HealthPrice: s.save.HealthPrice + 50 };
}
