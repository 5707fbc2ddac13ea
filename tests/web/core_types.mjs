// The page's copy of the core's JavaScript face, web/src/core.ts, checked
// against the built binding by the TypeScript compiler: what the module
// binds (the Core's functions, the Game's methods and how many arguments
// each takes, the keys and values of texts() and of outcomes) is written
// out as TypeScript that must compile against core.ts's `Core`, `Game`,
// `Texts` and `Outcome`. A side forgotten fails, naming what differs.
//
//   node tests/web/core_types.mjs [site]   (site: the built page, build-web/)
//
// prints what differs and exits 1, or exits 0 silently.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const repo = fileURLToPath(new URL("../..", import.meta.url));
const kTinyList = "area card dart rear";

// How many arguments a bound function takes: embind says so when it is
// called with the wrong number, before it runs anything.
function arity(fn, self) {
  if (typeof fn.argCount === "number") return fn.argCount;
  try {
    fn.apply(self, new Array(32).fill(0));
  } catch (error) {
    const expected = /expected (\d+) args/.exec(String(error?.message ?? error));
    if (expected) return Number(expected[1]);
  }
  return undefined;
}

// A bound class: its prototype is one of embind's class handles.
const isClass = (value) => typeof value === "function" && typeof value.prototype?.isAliasOf === "function";
const isBoundFunction = (value) => typeof value === "function" && typeof value.argCount === "number";

// What the module binds, and outcomes as a page meets them: at start, after
// a New Puzzle on a small list, and everything() then.
export function bindingShape(core) {
  const module = {};
  for (const [name, value] of Object.entries(core)) {
    if (isClass(value)) module[name] = { kind: "class" };
    else if (isBoundFunction(value)) module[name] = { kind: "function", arity: value.argCount };
  }
  const game = new core.Game();
  const methods = {};
  for (const name of Object.getOwnPropertyNames(core.Game.prototype)) {
    if (name === "constructor") continue;
    methods[name] = arity(core.Game.prototype[name], game);
  }
  const outcomes = [["everything() at start", game.everything()]];
  game.loadList(new TextEncoder().encode(kTinyList), "General.dic");
  game.seed(1);
  outcomes.push(["a New Puzzle's outcome", typeof game.act === "function" ? game.act("new4") : game.play("new4")]);
  outcomes.push(["everything() with a puzzle", game.everything()]);
  game.delete();
  return { module, methods, texts: core.texts(), outcomes };
}

const quote = (name) => JSON.stringify(name);
const union = (names) => (names.length ? names.map(quote).join(" | ") : "never");

// The TypeScript that compiles only when core.ts agrees with `shape`, and
// for each of its lines what that line checks.
export function checkSource(shape, coreImport) {
  const lines = [];
  const about = new Map();
  const line = (text, what) => {
    lines.push(text);
    if (what) about.set(lines.length, what);
  };
  let id = 0;
  const name = (what) => `c${++id}_${what.replace(/\W+/g, "_")}`;
  line(`import type { Core, Game, Outcome, Texts } from ${quote(coreImport)};`);
  line("type Same<A, B> = [A] extends [B] ? ([B] extends [A] ? true : false) : false;");
  line('type Arity<F> = F extends (...args: infer P) => unknown ? P["length"] : "no method";');

  // Declared and not bound: the keys left over must be none.
  const noneLeft = (type, names, what) =>
    line(`export const ${name(what)}: Record<Exclude<keyof ${type}, ${union(names)}>, never> = {};`, what);

  const moduleNames = Object.keys(shape.module);
  noneLeft("Core", moduleNames, "core.ts's Core declares what the module does not bind");
  const arguments_ = (count) => `${count} argument${count === 1 ? "" : "s"}`;
  for (const [bound, { kind, arity: count }] of Object.entries(shape.module)) {
    if (kind === "class") line(`export const ${name(bound)}: Core[${quote(bound)}] | undefined = undefined;`, `the module binds the class ${bound}`);
    else line(`export const ${name(bound)}: Same<Arity<Core[${quote(bound)}]>, ${count}> = true;`, `the module binds ${bound}(), ${arguments_(count)}`);
  }

  noneLeft("Game", Object.keys(shape.methods), "core.ts's Game declares what the binding does not bind");
  for (const [method, count] of Object.entries(shape.methods)) {
    const type = count === undefined ? `Game[${quote(method)}] | undefined` : `Same<Arity<Game[${quote(method)}]>, ${count}>`;
    const what = count === undefined ? `the binding binds Game.${method}()` : `the binding binds Game.${method}(), ${arguments_(count)}`;
    line(`export const ${name(method)}: ${type} = ${count === undefined ? "undefined" : "true"};`, what);
  }

  // Values as the binding gives them, each key on its own line: a key core.ts
  // lacks, one it has and the binding does not give, or a value of another
  // type fails on the line of its key.
  const literal = (type, value, what) => {
    line(`export const ${name(what)}: ${type} = {`, what);
    for (const [key, item] of Object.entries(value)) line(`  ${quote(key)}: ${JSON.stringify(item)},`, `${what}: ${key}`);
    line("};", what);
  };
  literal("Texts", shape.texts, "texts()");
  noneLeft("Texts", Object.keys(shape.texts), "core.ts's Texts declares what texts() does not give");
  const outcomeKeys = new Set();
  for (const [what, outcome] of shape.outcomes) {
    literal("Outcome", outcome, what);
    for (const key of Object.keys(outcome)) outcomeKeys.add(key);
  }
  noneLeft("Outcome", [...outcomeKeys], "core.ts's Outcome declares what no outcome gives");
  return { text: lines.join("\n") + "\n", about };
}

// What differs between `shape` and the core.ts at `coreTs`: [] when they agree.
export function differences(shape, coreTs = join(repo, "web/src/core.ts")) {
  const folder = mkdtempSync(join(tmpdir(), "lexigrid-core-types-"));
  try {
    const file = join(folder, "binding.ts");
    const target = relative(folder, coreTs).replace(/\\/g, "/").replace(/\.ts$/, ".js");
    const { text, about } = checkSource(shape, target.startsWith(".") ? target : `./${target}`);
    writeFileSync(file, text);
    let output = "";
    try {
      execFileSync(
        process.execPath,
        [
          join(repo, "web/node_modules/typescript/bin/tsc"),
          "--noEmit", "--pretty", "false", "--strict", "--types", "",
          "--target", "es2022", "--module", "es2022", "--moduleResolution", "bundler", "--lib", "es2022,dom",
          file,
        ],
        { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] },
      );
      return [];
    } catch (error) {
      if (error.status === undefined || error.status === null) throw error;
      output = `${error.stdout ?? ""}${error.stderr ?? ""}`;
    }
    // One difference per diagnostic, its continuation lines joined.
    const found = [];
    for (const row of output.split("\n")) {
      const at = /^(.*)\((\d+),\d+\): error TS\d+: (.*)$/.exec(row);
      if (at) {
        const here = at[1].endsWith("binding.ts");
        const what = here ? about.get(Number(at[2])) ?? `line ${at[2]} of the check` : at[1];
        // An argument count's check says only "true is not false".
        const said = /^Type 'true' is not assignable to type 'false'/.test(at[3]) ? "core.ts declares another count" : at[3];
        found.push(`${what}: ${said}`);
      } else if (row.trim() !== "" && found.length) {
        found[found.length - 1] += ` ${row.trim()}`;
      } else if (row.trim() !== "") {
        found.push(row.trim());
      }
    }
    return found.length ? found : [output.trim() || "tsc failed"];
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  if (process.argv[2]) process.env.LEXIGRID_WEB = resolve(process.argv[2]);
  const { loadCore } = await import("./core_module.mjs");
  const found = differences(bindingShape(await loadCore()));
  if (found.length) {
    console.error("web/src/core.ts and the binding (src/web/bindings.cpp) disagree:");
    for (const one of found) console.error(`  ${one}`);
    process.exit(1);
  }
}
