// web/serve.mjs run as a command, as scripts/web.sh runs it: what it cannot
// do (a port in use, a port that is none, a folder without the page) is
// said in one line, with exit status 1, and never as a stack trace.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { repo } from "./core_module.mjs";

const command = join(repo, "web/serve.mjs");
let folder;
let taken;
before(async () => {
  folder = mkdtempSync(join(tmpdir(), "lexigrid-serve-"));
  writeFileSync(join(folder, "index.html"), "<!doctype html><title>t</title>");
  taken = createServer();
  await new Promise((done) => taken.listen(0, "127.0.0.1", done));
});
after(() => {
  taken.close();
  rmSync(folder, { recursive: true, force: true });
});

// Runs the command until it ends, or until it says it serves (then stops it).
function run(...args) {
  return new Promise((done) => {
    const child = spawn(process.execPath, [command, ...args], { stdio: ["ignore", "pipe", "pipe"] });
    let out = "";
    let err = "";
    child.stdout.on("data", (chunk) => {
      out += chunk;
      if (out.includes("served on")) child.kill();
    });
    child.stderr.on("data", (chunk) => (err += chunk));
    child.on("close", (status) => done({ status, out, err }));
  });
}

test("a port in use, a port that is none and a folder without the page are each one line", async () => {
  const port = taken.address().port;
  const cases = [
    [[folder, String(port)], `serve.mjs: port ${port} of 127.0.0.1 is in use (another server runs there): give another one, as in sh scripts/web.sh 8081\n`],
    [[folder, "http"], 'serve.mjs: PORT must be a number from 0 to 65535, not "http"\n'],
    [[folder, "65536"], 'serve.mjs: PORT must be a number from 0 to 65535, not "65536"\n'],
    [[join(folder, "absent"), "0"], `serve.mjs: ${join(folder, "absent")} holds no page (no index.html): build it first with sh scripts/web_build.sh\n`],
  ];
  for (const [args, err] of cases) {
    const result = await run(...args);
    assert.equal(result.status, 1, args.join(" "));
    assert.equal(result.err, err);
    assert.equal(result.out, "");
  }
});

test("a free port serves", async () => {
  const result = await run(folder, "0");
  assert.match(result.out, /^Lexigrid is served on http:\/\/127\.0\.0\.1:[0-9]+\/ \(Ctrl\+C stops\)\n$/);
  assert.equal(result.err, "");
});
