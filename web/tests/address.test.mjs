// Whatever the page's address carries, the page never breaks: a seed or a
// platform it cannot use is left out with one console warning (the game's
// default serves), a wrong scene is said on the page, and no value ever
// becomes an option of the game's command line or markup on the page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPhone, gotoGame } from './harness.mjs';

let session;
before(async () => { session = await openBrowser(); });
after(async () => { if (session) await session.close(); });

// [address, the scene the game starts in (or the page's message), the parameter warned about (null: none)]
const ADDRESSES = [
  ['?seed=abc', 'SplashScreen', 'seed'],
  ['?seed=-1', 'SplashScreen', 'seed'],
  ['?seed=18446744073709551616', 'SplashScreen', 'seed'],
  ['?seed=99999999999999999999', 'SplashScreen', 'seed'],
  ['?seed=1e5', 'SplashScreen', 'seed'],
  ['?seed=%00', 'SplashScreen', 'seed'],
  ['?seed=', 'SplashScreen', 'seed'],
  ['?seed=--help', 'SplashScreen', 'seed'],
  ['?seed=1%20--autoplay', 'SplashScreen', 'seed'],
  ['?platform=ios', 'SplashScreen', 'platform'],
  ['?platform=DESKTOP', 'SplashScreen', 'platform'],
  ['?platform=--headless', 'SplashScreen', 'platform'],
  ['?scene=--help', 'unknown scene: --help', null],
  ['?scene=--autoplay', 'unknown scene: --autoplay', null],
  ['?scene=%3Cimg%20src%3Dx%20onerror%3D%22window.injected%3D1%22%3E',
   'unknown scene: <img src=x onerror="window.injected=1">', null],
  ['?platform=%3Cb%3Ebold%3C%2Fb%3E', 'SplashScreen', 'platform'],
  ['?seed=%3Cscript%3Ewindow.injected%3D1%3C%2Fscript%3E', 'SplashScreen', 'seed'],
  // What the game can use is passed on as it is.
  ['?seed=18446744073709551615&platform=desktop', 'SplashScreen', null],
  ['?scene=MainMenu&seed=0&platform=android', 'MainMenu', null],
  ['?seed=7&seed=--help', 'SplashScreen', null],
];

test('every address starts the game or says why not, with one warning for what it cannot use', { timeout: 300000 }, async () => {
  const page = await openPhone(session.browser);
  for (const [address, scene, warned] of ADDRESSES) {
    page.log = [];
    if (scene.startsWith('unknown scene')) {
      await page.goto(session.url + 'index.html' + address + '&offline=0', { waitUntil: 'load' });
      await page.waitForFunction((m) => document.getElementById('message').textContent === m, { timeout: 30000 }, scene);
    } else {
      const s = await gotoGame(page, session.url, address + '&offline=0');
      assert.equal(s.scene, scene, address);
    }
    const page_ = await page.evaluate(() => ({
      injected: window.injected || null,
      elements: document.body.querySelectorAll('img, b, script:not([src])').length,
      message: document.getElementById('message').textContent,
    }));
    assert.equal(page_.injected, null, address);
    assert.equal(page_.elements, 1, `${address}: only the page's own inline script`);
    assert.doesNotMatch(page_.message, /The game stopped|usage/i, address);
    const errors = page.log.filter((l) => !l.startsWith('The address gives ') && !l.startsWith('unknown scene') &&
                                          /^pageerror|^ERROR |The game stopped|Usage|--help/.test(l));
    assert.deepEqual(errors, [], address);
    const warnings = page.log.filter((l) => l.startsWith('The address gives '));
    if (warned) {
      assert.equal(warnings.length, 1, `${address}:\n${page.log.join('\n')}`);
      assert.match(warnings[0], new RegExp(`^The address gives ${warned}=.*: the game starts with `));
    } else {
      assert.deepEqual(warnings, [], address);
    }
  }
  await page.close();
});
