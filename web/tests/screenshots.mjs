// Pictures of the main menu and the duel at three phone sizes, from headless
// Chromium: node web/tests/screenshots.mjs [FOLDER] (default /tmp/slapduel-web-shots).
import fs from 'node:fs';
import path from 'node:path';
import { openBrowser, openPhone, gotoGame, waitFor, tap, shown } from './harness.mjs';

const out = process.argv[2] || '/tmp/slapduel-web-shots';
fs.mkdirSync(out, { recursive: true });
const sizes = [[360, 640], [412, 915], [540, 960]];
const session = await openBrowser();
try {
  for (const [w, h] of sizes) {
    let page = await openPhone(session.browser, w, h);
    await gotoGame(page, session.url, '?seed=1&offline=0');
    // Consent is asked once per browser profile.
    const first = await waitFor(page, 'consent or the menu', (s) => shown(s, 'AcceptConsent') || s.scene === 'MainMenu');
    if (shown(first, 'AcceptConsent')) await tap(page, 'AcceptConsent');
    await waitFor(page, 'the main menu', (s) => s.scene === 'MainMenu' && shown(s, 'PlayBtn'));
    await new Promise((r) => setTimeout(r, 1500));
    await page.screenshot({ path: path.join(out, `menu-${w}x${h}.png`) });
    await page.close();

    page = await openPhone(session.browser, w, h);
    await gotoGame(page, session.url, '?seed=1&offline=0&scene=GamePlay');
    await waitFor(page, 'the meter', (s) => shown(s, 'touchPannel'), 60000);
    await new Promise((r) => setTimeout(r, 800));
    await page.screenshot({ path: path.join(out, `duel-${w}x${h}.png`) });
    await page.close();
    console.log(`${w}x${h}: ${out}/menu-${w}x${h}.png ${out}/duel-${w}x${h}.png`);
  }
} finally {
  await session.close();
}
