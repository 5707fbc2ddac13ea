// web/src/core.ts agrees with the built binding, and the check that says so
// (core_types.mjs) finds a change made on one side only, whichever side.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { loadCore, repo } from "./core_module.mjs";
import { bindingShape, differences } from "./core_types.mjs";

const shape = bindingShape(await loadCore());
const coreTs = readFileSync(join(repo, "web/src/core.ts"), "utf8");

// core.ts with `change` made to the lines of one of its interfaces.
function editInterface(name, change) {
  const start = coreTs.indexOf(`export interface ${name} {\n`);
  assert.notEqual(start, -1, `core.ts has no interface ${name}`);
  const bodyStart = coreTs.indexOf("\n", start) + 1;
  const end = coreTs.indexOf("\n}\n", bodyStart);
  const body = change(coreTs.slice(bodyStart, end).split("\n"));
  return coreTs.slice(0, bodyStart) + body.join("\n") + coreTs.slice(end);
}
const without = (member) => (lines) => {
  const kept = lines.filter((line) => !new RegExp(`^  ${member}[(?:]`).test(line));
  assert.equal(kept.length, lines.length - 1, `one line declares ${member}`);
  return kept;
};
const retyped = (member, type) => (lines) => lines.map((line) => (line.startsWith(`  ${member}`) ? `  ${member}${type};` : line));
const adding = (line) => (lines) => [line, ...lines];

// A copy of `shape` changed by `change`, as a binding changed alone would be.
const reshaped = (change) => {
  const copy = structuredClone(shape);
  change(copy);
  return copy;
};

test("core.ts declares what the binding binds", () => {
  assert.deepEqual(differences(shape), []);
});

test("a change on one side only is found, and named", async (t) => {
  const cases = [
    // core.ts changed alone
    ["a bound method core.ts forgot", { ts: editInterface("Game", without("everything")) }, /Game\.everything\(\).*does not exist on type 'Game'/],
    ["a method core.ts declares that is not bound", { ts: editInterface("Game", adding("  reveal(): Outcome;")) }, /Game declares .*'reveal'/],
    ["a method declared with another argument count", { ts: editInterface("Game", retyped("everything", "(all: boolean): Outcome")) }, /Game\.everything\(\), 0 arguments: core\.ts declares another count/],
    ["a text core.ts forgot", { ts: editInterface("Texts", without("title")) }, /texts\(\): title: .*'"title"' does not exist in type 'Texts'/],
    ["a text core.ts declares that texts() lacks", { ts: editInterface("Texts", adding("  revealButton: string;")) }, /Texts declares .*'revealButton'/],
    ["an outcome's key core.ts forgot", { ts: editInterface("Outcome", without("beeps")) }, /everything\(\) at start: beeps: .*does not exist in type 'Outcome'/],
    ["an optional key that no outcome gives", { ts: editInterface("Outcome", adding("  revealed?: boolean;")) }, /Outcome declares .*'revealed'/],
    ["an outcome's value of another type", { ts: editInterface("Outcome", retyped("beeps", ": string")) }, /beeps: Type 'number' is not assignable to type 'string'/],
    ["a module function core.ts forgot", { ts: editInterface("Core", without("texts")) }, /binds texts\(\).*does not exist on type 'Core'/],
    // the binding changed alone
    ["a method bound anew", { shape: reshaped((s) => (s.methods.reveal = 2)) }, /Game\.reveal\(\), 2 arguments: .*'reveal' does not exist/],
    ["a method no longer bound", { shape: reshaped((s) => delete s.methods.everything) }, /Game declares .*'everything'/],
    ["a method that takes an argument more", { shape: reshaped((s) => ++s.methods.everything) }, /Game\.everything\(\), 1 argument: core\.ts declares another count/],
    ["a text added", { shape: reshaped((s) => (s.texts.revealButton = "Reveal")) }, /texts\(\): revealButton: /],
    ["a text removed", { shape: reshaped((s) => delete s.texts.title) }, /Texts declares .*'title'/],
    ["an outcome's key added", { shape: reshaped((s) => (s.outcomes[0][1].revealed = true)) }, /everything\(\) at start: revealed: /],
    ["an outcome's key removed from every outcome", { shape: reshaped((s) => s.outcomes.forEach(([, o]) => delete o.beeps)) }, /everything\(\) at start: Property 'beeps' is missing .* 'Outcome'/],
  ];
  const folder = mkdtempSync(join(tmpdir(), "lexigrid-core-ts-"));
  try {
    for (const [name, { ts, shape: changed }, expected] of cases) {
      await t.test(name, () => {
        const file = join(folder, "core.ts");
        writeFileSync(file, ts ?? coreTs);
        const found = differences(changed ?? shape, file);
        assert.ok(found.some((line) => expected.test(line)), found.join("\n") || "nothing found");
      });
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
