// Lists icons whose name matches a regular expression, across all installed sets: node find.mjs REGEX [prefix...]
import { setNames, allNames } from './lib-sets.mjs';
const re = new RegExp(process.argv[2], 'i');
const only = process.argv.slice(3);
for (const p of setNames()) {
  if (only.length && !only.includes(p)) continue;
  const hits = allNames(p).filter((n) => re.test(n));
  if (hits.length) console.log(p.padEnd(26), hits.slice(0, 40).join(' '));
}
