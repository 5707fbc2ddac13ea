// Writes into FOLDER/sw.js what its service worker keeps: the files it
// keeps at install, each with the digest of this build's copy (so that the
// copy the page has just fetched is taken from the browser's cache, and an
// older one is not), and the version it keeps them under, taken from every
// file of the page, those not kept at install too (the worker keeps some
// once first fetched, and new ones must replace a returning player's
// copies). Prints the version.
//   node scripts/web_precache.mjs FOLDER FILE... [--later FILE...]
// The FILEs are the build's own list of the page's files, as paths in
// FOLDER, those after --later not kept at install; "index.html" is kept as
// the page's address, "./".
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [folder, ...names] = process.argv.slice(2);
const later = names.includes("--later") ? names.splice(names.indexOf("--later")).slice(1) : [];
const bytes = (name) => readFileSync(join(folder, name));
const files = names.map((name) => [name === "index.html" ? "./" : name, `sha256-${createHash("sha256").update(bytes(name)).digest("base64")}`]);
const everything = createHash("sha256");
for (const name of [...names, ...later].sort()) everything.update(name).update("\0").update(bytes(name));
const version = everything.digest("hex").slice(0, 16);

const worker = join(folder, "sw.js");
const source = readFileSync(worker, "utf8");
const filled = source.replace('"@VERSION@"', JSON.stringify(version)).replace('[["@FILES@", ""]]', JSON.stringify(files));
if (filled === source || filled.includes("@FILES@") || filled.includes("@VERSION@")) {
  console.error(`web_precache.mjs: ${worker} has no place for its version and files`);
  process.exit(1);
}
writeFileSync(worker, filled);
console.log(version);
