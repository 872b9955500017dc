// Writes the site's service worker: the template web/page/sw.js with the list
// of every file of the built site and its SHA-256, and a version made from
// that list, so that each build is cached (and replaced) as one.
//   node web/stamp_build.mjs TEMPLATE SITE_DIR
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const WORKER = 'sw.js';
const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

export function stampBuild(template, site) {
  const files = {};
  for (const name of fs.readdirSync(site).sort()) {
    const file = path.join(site, name);
    if (name === WORKER || !fs.statSync(file).isFile()) continue;
    files[name] = sha256(fs.readFileSync(file));
  }
  const version = sha256(JSON.stringify(files)).slice(0, 16);
  const text = fs.readFileSync(template, 'utf8');
  const stamped = text.replace('/* build files */ {}', JSON.stringify(files, null, 2))
    .replace("/* build version */ 'unstamped'", JSON.stringify(version));
  if (stamped === text) throw new Error(`${template} has no place for the build's files`);
  fs.writeFileSync(path.join(site, WORKER), stamped);
  return version;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [template, site] = process.argv.slice(2);
  if (!template || !site) {
    console.error('usage: node stamp_build.mjs TEMPLATE SITE_DIR');
    process.exit(2);
  }
  console.log(`offline build ${stampBuild(template, site)}`);
}
