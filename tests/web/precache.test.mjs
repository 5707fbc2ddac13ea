// What the build writes into the service worker: the files it keeps at
// install, each with its copy's digest, and a version that changes with any
// file of the page, so that a returning player's copies are replaced.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { repo } from "./core_module.mjs";

const kPage = {
  "index.html": "<p>page</p>",
  "General.dic": "list",
  "General.def": "word\tmeaning\n",
  "Schedule.txt": "days\n",
};
const kept = ["index.html", "General.dic"];
const later = ["General.def", "Schedule.txt"];
const digest = (text) => `sha256-${createHash("sha256").update(text).digest("base64")}`;

// The version and the install-time files written into the worker's source
// for a page of `files` (name to text).
function precache(files) {
  const folder = mkdtempSync(join(tmpdir(), "lexigrid-precache-"));
  try {
    for (const [name, text] of Object.entries(files)) writeFileSync(join(folder, name), text);
    copyFileSync(join(repo, "web/sw/sw.ts"), join(folder, "sw.js"));
    const printed = execFileSync("node", [join(repo, "scripts/web_precache.mjs"), folder, ...kept, "--later", ...later], { encoding: "utf8" }).trim();
    const source = readFileSync(join(folder, "sw.js"), "utf8");
    const [, version, list] = source.match(/\{ version: "([0-9a-f]{16})", files: (\[.*\]) \}/);
    assert.equal(printed, version);
    return { version, files: JSON.parse(list) };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test("the service worker's files with their digests, its version changing with every file, General.def and Schedule.txt kept only once fetched", () => {
  const built = precache(kPage);
  assert.deepEqual(built.files, [
    ["./", digest(kPage["index.html"])],
    ["General.dic", digest(kPage["General.dic"])],
  ]);
  assert.equal(precache({ ...kPage }).version, built.version, "the same files, the same version");
  for (const name of Object.keys(kPage))
    assert.notEqual(precache({ ...kPage, [name]: kPage[name] + "changed" }).version, built.version, name);
});
