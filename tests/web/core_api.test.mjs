// The core's JavaScript binding, played on the native tests' table of plays,
// and its squares and IDs checked against the native word list tool's.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { dump, dumpTable, loadCore, repo, site } from "./core_module.mjs";

const core = await loadCore();
const kCardSquare = "area card dart rear";

function gameWith(words, { size = 4, seed = 1 } = {}) {
  const game = new core.Game();
  assert.deepEqual(game.loadList(new TextEncoder().encode(words), "General.dic").messages, []);
  game.seed(seed);
  return { game, outcome: game.act(`new${size}`) };
}

// tests/play_cases.txt, the table of plays the native tests run too; its
// format is described at its top.
function readPlayCases() {
  const cases = [];
  for (const line of readFileSync(join(repo, "tests/play_cases.txt"), "utf8").split("\n")) {
    if (line === "" || line.startsWith("#")) continue;
    const space = line.indexOf(" ");
    const key = space < 0 ? line : line.slice(0, space);
    const value = space < 0 ? "" : line.slice(space + 1).replaceAll("\\r", "\r");
    if (key === "case") cases.push({ name: value, fields: new Map() });
    else if (cases.length) cases.at(-1).fields.set(key, [...(cases.at(-1).fields.get(key) ?? []), value]);
  }
  return cases;
}

// The table's names: "help" is Check and Hint.
const possibles = (p) => ["giveup", "undo", "redo", "help", "share"].filter((name) => p[name === "help" ? "check" : name]).join(" ");
const texts = (messages) => messages.map((message) => message.text);
test("the shared table of plays", async (t) => {
  for (const { name, fields } of readPlayCases()) {
    await t.test(name, () => {
      const one = (key, otherwise) => fields.get(key)?.[0] ?? otherwise;
      const game = new core.Game();
      if (fields.has("words")) assert.deepEqual(game.loadList(new TextEncoder().encode(one("words")), "General.dic").messages, []);
      const defined = (fields.get("define") ?? []).map((line) => line.split(/ (.*)/)).sort(([a], [b]) => (a < b ? -1 : 1));
      if (defined.length) game.setDefinitions(["Lexigrid definitions 1", ...defined.map(([w, t]) => `${w}\t${w}\t${t}`), ""].join("\n"));
      game.seed(Number(one("seed", "1")));
      const messages = [];
      const said = [];
      let beeps = 0;
      let last;
      for (const move of one("play", "").split(" ").filter(Boolean)) {
        last = game.act(move);
        messages.push(...texts(last.messages));
        beeps += last.beeps;
        said.push(last.said);
      }
      if (fields.has("grid")) assert.equal(dump(game.lettergrid()), one("grid"));
      if (fields.has("table")) assert.equal(dumpTable(game.statsGrid()), one("table"));
      if (fields.has("summary")) assert.equal(last.summary, one("summary"));
      if (fields.has("solution")) assert.equal(game.solution().join(" "), one("solution"));
      if (fields.has("game")) assert.equal(game.gameText(), one("game"));
      if (fields.has("possible")) assert.equal(possibles(last.possible), one("possible"));
      assert.equal(beeps, Number(one("beeps", "0")));
      assert.deepEqual(messages, fields.get("message") ?? []);
      if (fields.has("said")) assert.deepEqual(said, fields.get("said"));
      if (defined.length) assert.deepEqual(game.everything().meanings, fields.get("meanings") ?? []);
    });
  }
});

test("the letters table's labels and what the binding adds", () => {
  const game = new core.Game();
  assert.deepEqual(game.loadList(new TextEncoder().encode(kCardSquare), "General.dic").messages, []);
  game.seed(1);
  const outcome = game.act("new4");
  assert.equal(outcome.found, true);
  assert.deepEqual(outcome.current, { col: 1, row: 1 });
  assert.deepEqual(game.statsGrid().map((row) => row[0]), ["Letters -->", "Number to use:", "Used:"]);
  // A word that is no move changes nothing.
  const nothing = game.act("nonsense");
  assert.deepEqual([nothing.changed, nothing.said, nothing.messages], [false, "", []]);
  assert.equal(dump(game.lettergrid()), "CARD|A___|R___|D___");
  // The player's cells are the ones off the given row and column.
  assert.deepEqual([[0, 0], [1, 0], [0, 1], [1, 1], [3, 3], [4, 1]].map(([c, r]) => game.mayFill(c, r)), [false, false, false, true, true, false]);
  assert.equal(core.spokenCell(2, 1, "E"), "row 2, column 3, E");
  assert.equal(core.spokenCell(2, 1, " "), "row 2, column 3, empty");
});

test("a saved game comes back whole; a damaged one gives a fresh game", () => {
  const made = gameWith(kCardSquare).game;
  for (const move of ["r@1,1", "e@2,1", "undo"]) made.act(move);
  const text = made.saveText();
  const back = new core.Game();
  back.loadList(new TextEncoder().encode(kCardSquare), "General.dic");
  assert.equal(back.restore(text), true);
  assert.equal(dump(back.lettergrid()), "CARD|AR__|R___|D___");
  assert.equal(possibles(back.everything().possible), "giveup undo redo help");
  assert.equal(back.restore(text.replace("r@1,1", "r@1,x")), false);
  assert.equal(dump(back.lettergrid()), "....|....|....|....");
});

// The page's storage as its tabs share it: one text, read just before each
// store, written by the page's own function, which answers whether the
// storage took it.
test("resume, store and merge: two tabs on one storage, and a storage that refuses a write", () => {
  const kept = { text: null, full: false };
  const read = () => (kept.text === null ? [0, ""] : [1, kept.text]);
  const write = (text) => (kept.full ? false : ((kept.text = text), true));
  const tab = (seed) => {
    const game = new core.Game();
    game.loadList(new TextEncoder().encode(kCardSquare), "General.dic");
    game.seed(seed);
    const resumed = game.resume(...read());
    assert.equal(resumed.save, false, "nothing is written at start");
    return game;
  };
  const store = (game, outcome) => (outcome.save ? game.store(...read(), write) : outcome);
  const played = (game) => game.totalsRows()[0].four;

  const [one, two] = [tab(1), tab(2)];
  store(one, one.act("new4"));
  store(one, one.key("r".charCodeAt(0), 1, 1));
  store(two, two.act("new4"));
  assert.equal(played(two), "2", "the second tab's store took in the first's puzzle");
  assert.equal(played(one), "1");
  assert.equal(one.merge(...read()).save, false, "a merge asks for no store");
  assert.equal(played(one), "2");
  assert.equal(dump(one.lettergrid()), "CARD|AR__|R___|D___", "the merge leaves the tab's own game as it is");

  kept.full = true;
  const before = kept.text;
  const failed = store(one, one.key("e".charCodeAt(0), 2, 1));
  assert.match(failed.notice, /^Your game could not be saved /);
  assert.equal(kept.text, before);
  assert.equal(store(one, one.key("a".charCodeAt(0), 3, 1)).notice, null, "told once");
  kept.full = false;
  assert.equal(store(one, one.act("undo")).notice, "Your game is saved again.");
  assert.equal(store(one, one.act("undo")).notice, "");
  const back = tab(3);
  assert.equal(dump(back.lettergrid()), "CARD|AR__|R___|D___");

  // What a tab cannot read it names, and stores then leave it as it was.
  for (const [kind, text, notice] of [
    [1, "lexigrid-game 3\nsize 4\n", /^Your saved game is from a later version of Lexigrid \(save format 3\)\./],
    [2, "", /^Your saved game is larger than 16 MB/],
    [4, "", /^Your saved game could not be read\./],
  ]) {
    const game = new core.Game();
    game.loadList(new TextEncoder().encode(kCardSquare), "General.dic");
    assert.match(game.resume(kind, text).notice, notice);
    let written = false;
    game.store(kind, text, () => (written = true));
    assert.equal(written, false, `kind ${kind}: nothing written`);
  }
});

test("a code beyond a byte is no character of the game's: refused without a sound", () => {
  const { game } = gameWith(kCardSquare);
  // U+0161 and U+0141 end in the bytes of "a" and "A"; U+1F600 is beyond 16 bits.
  for (const code of [0x161, 0x141, 0x120, 0x1f600, 0x10ffff, 0x110000, -1]) {
    const { messages, beeps, said, changed } = game.key(code, 1, 1);
    assert.deepEqual({ messages, beeps, said, changed }, { messages: [], beeps: 0, said: "", changed: false }, `code ${code}`);
  }
  assert.equal(dump(game.lettergrid()), "CARD|A___|R___|D___");
});

test("the word list: both forms from bytes, a missing one, and memory running out", () => {
  const game = new core.Game();
  // Plain text and the front-coded form of the same words.
  for (const bytes of ["card AREA, dart\r\nrear\x1aignored", "\x80area\n\x80card\n\x80dart\n\x80rear"]) {
    assert.deepEqual(game.loadList(Uint8Array.from(bytes, (c) => c.charCodeAt(0)), "General.dic").messages, []);
    game.seed(1);
    assert.equal(game.act("new4").found, true);
    assert.deepEqual(game.solution(), ["card", "area", "rear", "dart"]);
  }
  const missing = game.missingList("General.dic");
  assert.deepEqual(texts(missing.messages), ["Dictionary file General.dic not found"]);
  assert.deepEqual(game.statsGrid().map((row) => row[0]), ["Letters -->", "Number to use:", "Used:"]);
  const none = game.act("new4");
  assert.deepEqual([none.found, texts(none.messages)], [false, ["No square found, try again"]]);

  // Words whose references need more than the module's memory (512 MB:
  // 192 MB of text, and 4 bytes for each of its 96 million words): the
  // core's own error, after which the game goes on.
  const huge = new Uint8Array(192 << 20).fill(97);
  for (let i = 1; i < huge.length; i += 2) huge[i] = 32;
  assert.deepEqual(texts(game.loadList(huge, "General.dic").messages), ["General.dic: Out of memory"]);
  assert.deepEqual(game.loadList(new TextEncoder().encode(kCardSquare), "General.dic").messages, []);
  assert.equal(game.act("new4").found, true);
});

test("one seed gives the native tool's squares", () => {
  const tool = process.env.LEXIGRID_DIC_TOOL ?? join(repo, "build-web-tool/tools/lexigrid-dic");
  const list = join(site, "General.dic");
  for (const [seed, size, count] of [[1, 4, 5], [20261222, 5, 5], [2 ** 40 + 3, 5, 3]]) {
    const native = execFileSync(tool, ["square", "--seed", String(seed), "--size", String(size), "--count", String(count), list], { encoding: "utf8" });
    // A game of its own for each seed: a game draws again for a square it has
    // played, and the tool, which plays none, does not.
    const game = new core.Game();
    assert.deepEqual(game.loadList(readFileSync(list), "General.dic").messages, []);
    game.seed(seed);
    const squares = [];
    for (let i = 0; i < count; ++i) {
      assert.equal(game.act(`new${size}`).found, true);
      squares.push(game.solution().join(" ") + " " + game.id());
    }
    assert.equal(squares.join("\n") + "\n", native, `seed ${seed}, size ${size}`);
    // Each ID the tool printed opens its square here.
    for (const line of native.trim().split("\n")) {
      const id = line.split(" ").at(-1);
      const other = new core.Game();
      other.loadList(readFileSync(list), "General.dic");
      assert.equal(other.act(`open:${id}`).found, true);
      assert.equal(other.solution().join(" ") + " " + other.id(), line);
    }
  }
});

test("today's square is the native tool's for a date, and its ID opens it", () => {
  const tool = process.env.LEXIGRID_DIC_TOOL ?? join(repo, "build-web-tool/tools/lexigrid-dic");
  const list = join(site, "General.dic");
  // Both read the days' schedule beside the list.
  const schedule = readFileSync(join(site, "Schedule.txt"), "utf8");
  for (const [date, size] of [["2026-12-25", 4], ["2026-12-25", 5], ["2031-02-28", 5], ["2040-01-01", 4]]) {
    const native = execFileSync(tool, ["today", "--size", String(size), "--date", date, list], { encoding: "utf8" });
    const game = new core.Game();
    game.loadList(readFileSync(list), "General.dic");
    assert.equal(game.setSchedule(schedule), true);
    assert.equal(game.act(`size${size}`).chosenSize, size);
    const today = game.act(`today:${date}`);
    assert.equal(today.found, true);
    assert.equal(game.solution().join(" ") + "\n", native, `${date}, size ${size}`);
    assert.equal(today.status, "Today's square, " + date);
    const other = new core.Game();
    other.loadList(readFileSync(list), "General.dic");
    assert.equal(other.act(`open:${game.id()}`).found, true);
    assert.deepEqual(other.solution(), game.solution());
  }
});

test("check, hint, statistics, the result to share and the words' meanings", () => {
  const { game } = gameWith(kCardSquare);
  assert.equal(game.setDefinitions("Lexigrid definitions 1\ncard\tcard\ta piece of stiff paper\n"), 1);
  assert.equal(game.setDefinitions("damaged"), 0);
  assert.equal(game.setDefinitions("Lexigrid definitions 1\ncard\tcard\ta piece of stiff paper\n"), 1);
  assert.equal(game.setFrequencies("area 500\ncard 480\ndart 300\nrear 350\n"), true);
  const second = game.act("new4"); // the second puzzle shown: gameWith made one
  assert.equal(second.save, true);
  assert.match(second.status, /^(Easy|Medium|Hard)$/);
  for (const move of ["t@1,1", "t@2,2"]) game.act(move);
  // Check marks the letters table's column of T, the fourth letter of A E R T.
  const checked = game.act("check");
  assert.deepEqual(checked.marks, { rows: [], letterColumns: [4] });
  assert.equal(checked.said, "Check. Placed too often: T 2 of 1.");
  assert.match(checked.status, /\. Check\. Placed too often: T 2 of 1\.$/);
  const hinted = game.act("hint@2,1");
  assert.deepEqual(hinted.current, { col: 2, row: 1 });
  assert.deepEqual(hinted.marks, { rows: [], letterColumns: [] });
  assert.equal(dump(game.lettergrid()), "CARD|ATE_|RET_|D___");
  assert.equal(game.shareResult(""), "");
  assert.deepEqual(game.everything().meanings, []);
  // The end says what the window says: the square, then what its words mean.
  const ended = game.act("giveup");
  assert.equal(ended.ended, true);
  assert.equal(ended.possible.share, true);
  assert.equal(ended.said, "The square: card, area, rear, dart. card: a piece of stiff paper area rear dart");
  assert.deepEqual(ended.meanings, ["card: a piece of stiff paper", "area", "rear", "dart"]);
  assert.equal(game.shareResult(""), `Lexigrid 4x4 given up after 0:00\nPuzzle ${game.id()}`);
  assert.equal(game.shareResult("https://example.org/"), `Lexigrid 4x4 given up after 0:00\nhttps://example.org/#${game.id()}`);
  assert.equal(game.act("hide").save, false);
  assert.equal(game.act("show").save, false); // over: no time moves
  const rows = game.totalsRows();
  assert.deepEqual(rows.slice(0, 4).map((row) => [row.label, row.four, row.five]), [
    ["Played", "2", "0"], ["Solved", "0", "0"], ["Solved without help", "0", "0"], ["Given up", "1", "0"],
  ]);
  assert.equal(game.act("reset-statistics").save, true);
  assert.equal(game.totalsRows()[0].four, "0");
});

test("after a letter into an empty cell the current cell goes on to the next empty one, where the page asks", () => {
  const { game } = gameWith(kCardSquare);
  assert.equal(game.key("r".charCodeAt(0), 1, 1).current, null, "not asked");
  game.setAdvanceAfterLetter(true);
  for (const [move, current] of [
    ["e@2,1", { col: 3, row: 1 }],
    ["a@2,1", null], // a letter over a letter stays
    ["_@2,1", null], // and so does an erase
    ["t@3,3", { col: 2, row: 1 }], // on from the top after the last cell
  ])
    assert.deepEqual(game.act(move).current, current, move);
});

test("an ID that is malformed, or of another word list, changes nothing", () => {
  const { game } = gameWith(kCardSquare);
  game.act("r@1,1");
  assert.deepEqual(texts(game.act("open:4-1-xyz").messages), ['"4-1-xyz" is not a puzzle ID. An ID looks like 4-1234567-0a1b2c3d.']);
  assert.deepEqual(texts(game.act("open:4-1-00000000").messages), ["That puzzle ID was made with another word list."]);
  assert.equal(dump(game.lettergrid()), "CARD|AR__|R___|D___");
});

test("a message keeps the game's carriage return and gives its lines to show", () => {
  const game = new core.Game();
  game.loadList(new TextEncoder().encode("aaaa abdd adcd addb acdd adbd"), "General.dic");
  // Whichever of the two squares under "aaaa" is built, the other one solved is another valid square.
  for (let seed = 1; seed < 40; ++seed) {
    game.seed(seed);
    game.act("new4");
    if (dumpTable(game.statsGrid()) !== "B2/0 C1/0 D6/0") continue;
    const built = game.solution();
    const other = built[1] === "abdd" ? "c@1,1 b@2,2" : "b@1,1 c@2,2";
    let last;
    for (const move of `${other} d@2,1 d@3,1 d@3,2 b@3,3`.split(" ")) last = game.act(move);
    assert.deepEqual(last.messages, [
      { text: "Solved, your solution is valid, but not the one I found\rCongratulations!", lines: ["Solved, your solution is valid, but not the one I found", "Congratulations!"] },
    ]);
    return;
  }
  assert.fail("no seed built either square");
});
