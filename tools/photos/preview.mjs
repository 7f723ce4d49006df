// Renders candidate artworks side by side to look at before choosing: node preview.mjs OUT.png ART [ART...]
// ART is anything the source list accepts in its art column, optionally followed by '~opts'.
import { mkdtempSync, rmSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { renderOne, fileArts } from './make-photos.mjs';
import { prepareFileArt } from './lib-sets.mjs';

const [out, ...arts] = process.argv.slice(2);
const dir = mkdtempSync(join(tmpdir(), 'preview-'));
const files = [];
for (let i = 0; i < arts.length; i++) {
  const [art, opts] = arts[i].split('~');
  const f = join(dir, `p${i}.jpg`);
  try {
    for (const a of fileArts({ art })) await prepareFileArt(a);
    await renderOne({ photo: 'prev' + (i % 4), art, bg: 'flat:#f4f4f4', opts: opts || '' }, dir, f);
    files.push('-label', arts[i].slice(0, 40), f);
  } catch (e) { console.error(arts[i], e.message.split('\n')[0]); }
}
execFileSync('montage', [...files, '-geometry', '200x200+4+4', '-tile', '6x', '-pointsize', '13', out]);
rmSync(dir, { recursive: true, force: true });
