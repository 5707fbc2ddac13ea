// What the page keeps of the player in the browser's storage, in Chromium
// (several tabs of one profile, and a clock to move): one record
// for every tab, a full storage said and survived, a save of a later
// version left alone, links for a returning player, addresses that are no
// puzzle, the day a today's square counts for, and Reset statistics' question.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { announced, axeViolations, gridDump, launchChromium, servePage, tableDump } from "./browser.mjs";

const kKey = "lexigrid-game";
const kCardSquare = "area card dart rear";
const kCardSolve = [[1, 1, "r"], [2, 1, "e"], [3, 1, "a"], [2, 2, "a"], [3, 2, "r"], [3, 3, "t"]];
const kSaveFailed = /^Your game could not be saved \(.*\)\. Lexigrid plays on and tries again after your next move\.$/;
const kSavedAgain = "Your game is saved again.";

let browser;
let served;
let cards;
before(async () => ([browser, served, cards] = await Promise.all([launchChromium(), servePage(), servePage(kCardSquare)])));
after(() => Promise.all([browser.close(), served.close(), cards.close()]));

// One browser profile (a context: one storage) for a test, its tabs opened
// with `tab`; none may raise an error.
async function withProfile(play, { init } = {}) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  if (init) await context.addInitScript(init);
  const errors = [];
  const tab = async (url) => {
    const page = await context.newPage();
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
    return page;
  };
  try {
    await play(tab, context);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
}

const cell = (page, col, row) => page.locator(`#lettergrid [role=row]:nth-child(${row + 1}) > :nth-child(${col + 1})`);
async function place(page, col, row, letter) {
  await cell(page, col, row).click();
  await page.keyboard.press(letter);
}
// What is kept once the stores asked for so far are made: the page stores
// when its turn at the lock of that name comes, and turns come in order.
const stored = (page) =>
  page.evaluate(async (key) => {
    await navigator.locks?.request(key, () => {});
    return localStorage.getItem(key);
  }, kKey);
const linesOf = (text, head) => (text ?? "").split(/\r?\n/).filter((line) => line.startsWith(head + " "));
const hash = (page) => new URL(page.url()).hash;
// The statistics panel's row `label`, both sizes: "1 0".
async function statistic(page, label) {
  const row = page.locator("#statistics tbody tr").filter({ has: page.locator("th", { hasText: new RegExp(`^${label}$`) }) });
  return (await row.locator("td").allTextContents()).join(" ");
}
const notice = (page) => page.evaluate(() => (document.getElementById("notice").hidden ? "" : document.getElementById("notice").textContent));

// A letter still to place: the letters table's first.
const aLetter = (page) => tableDump(page).then((columns) => columns[0].toLowerCase());

// `read()` until it gives `expected` (or matches it), as another tab's
// write, or a store waiting for its turn, comes a moment later.
async function eventually(read, expected, what) {
  const holds = (value) => (expected instanceof RegExp ? expected.test(value) : value === expected);
  const end = Date.now() + 10000;
  let value = await read();
  while (!holds(value) && Date.now() < end) {
    await new Promise((done) => setTimeout(done, 50));
    value = await read();
  }
  if (expected instanceof RegExp) assert.match(value, expected, what);
  else assert.equal(value, expected, what);
}

// The open message's text, closed with its OK button.
async function closeMessage(page) {
  const dialog = page.locator("dialog[open]");
  await dialog.waitFor();
  const text = await dialog.locator("p").innerText();
  await dialog.getByRole("button", { name: "OK" }).click();
  await page.locator("dialog[open]").waitFor({ state: "detached" });
  return text;
}

describe("two tabs of one browser", () => {
  // Web Locks take the stores of both tabs in turn; without them each store
  // still reads what is kept just before it writes.
  for (const [name, init] of [
    ["with Web Locks", undefined],
    ["without Web Locks", () => delete Navigator.prototype.locks],
  ])
    test(`${name}: every puzzle of both is kept, and a write that missed the other's is mended`, () =>
      withProfile(
        async (tab) => {
          const [one, two] = [await tab(served.url), await tab(served.url)];
          assert.equal(await one.evaluate(() => "locks" in navigator), init === undefined);
          const given = [];
          for (const page of [one, two, one]) {
            await page.click("#make-btn");
            given.push((await gridDump(page)).split("|")[0].toLowerCase());
          }
          const letter = await aLetter(two);
          await place(two, 1, 1, letter);
          for (const page of [one, two]) await eventually(() => statistic(page, "Played"), "3 0", "each tab counts the other's puzzles");
          const text = await stored(one);
          assert.equal(linesOf(text, "puzzle").length, 3);
          for (const word of given)
            assert.ok(linesOf(text, "played").some((line) => line.startsWith(`played ${word}`)), `${word} is among the squares played`);

          // The second tab writes what it read before the first's next
          // puzzle, as a tab whose copy of the storage lagged would: the
          // first takes it in without writing back, keeps its own, and its
          // next store mends the record.
          const stale = await stored(two);
          await one.click("#make-btn");
          await eventually(() => stored(two).then((now) => linesOf(now, "puzzle").length), 4);
          await two.evaluate(([key, value]) => localStorage.setItem(key, value), [kKey, stale]);
          await eventually(() => stored(one), stale);
          await new Promise((done) => setTimeout(done, 300));
          assert.equal(await stored(one), stale, "no tab writes in answer to another's write");
          assert.equal(await statistic(one, "Played"), "4 0");
          await place(one, 1, 1, await aLetter(one));
          await eventually(() => stored(one).then((now) => linesOf(now, "puzzle").length), 4, "the next store mends it");
          await eventually(() => statistic(two, "Played"), "4 0", "the other tab takes the mended record in");
          // The second tab's game was never touched by the first's.
          assert.equal((await gridDump(two)).split("|")[1], given[1][1].toUpperCase() + letter.toUpperCase() + "__");

          // Such a write again, and the first tab closed before any move of
          // its own: it mends the record as it goes.
          await two.evaluate(([key, value]) => localStorage.setItem(key, value), [kKey, stale]);
          await eventually(() => stored(one), stale);
          await one.close();
          await eventually(() => stored(two).then((now) => linesOf(now, "puzzle").length), 4, "mended as the tab went");
        },
        { init },
      ));
});

test("a full storage: the move is played, the old copy stays, the player is told once, and then that it is saved again", () =>
  withProfile(async (tab) => {
    const page = await tab(cards.url);
    await page.click("#make-btn");
    await place(page, 1, 1, "r");
    const before = await stored(page);
    assert.match(before, /r@1,1/);
    // Every byte of the storage taken, down to the last character.
    await page.evaluate(() => {
      const big = "x".repeat(1 << 20);
      let i = 0;
      for (let n = big.length; n >= 1; ) {
        try {
          localStorage.setItem(`fill${i}`, big.slice(0, n));
          i += 1;
        } catch {
          n >>= 1;
        }
      }
      const last = `fill${i - 1}`;
      try {
        for (;;) localStorage.setItem(last, localStorage.getItem(last) + "x");
      } catch {}
    });
    await place(page, 2, 1, "e");
    assert.equal(await gridDump(page), "CARD|ARE_|RE__|D___", "the game plays on");
    await eventually(() => notice(page), kSaveFailed, "the notice shows");
    assert.match(await announced(page), /^E, row 2 column 3 and row 3 column 2; E \d of \d Your game could not be saved /, "said after the move's own words");
    assert.equal(await stored(page), before, "the old copy stays as it was");
    assert.deepEqual(await axeViolations(page), []);
    // Told once: the next move says only itself.
    await place(page, 3, 1, "a");
    assert.equal(await stored(page), before);
    assert.equal(await announced(page), "A, row 2 column 4 and row 4 column 2; A 2 of 3");
    assert.match(await notice(page), kSaveFailed);

    await page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith("fill")).forEach((key) => localStorage.removeItem(key)));
    await place(page, 2, 2, "a");
    assert.match(await stored(page), / a@2,2\n/);
    assert.equal(await notice(page), kSavedAgain);
    assert.equal(await announced(page), `A, row 3 column 3; A 3 of 3 ${kSavedAgain}`, "said after the move's own words");
    await place(page, 3, 2, "r");
    assert.match(await stored(page), / r@3,2\n/);
    assert.equal(await notice(page), "", "the notice goes once the game is kept again");
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    assert.equal(await gridDump(page), "CARD|AREA|REAR|DAR_", "every move is kept");
  }));

describe("what the storage holds at start", () => {
  const later = "lexigrid-game 3\nsize 5\nsomething only a later version knows\n";
  for (const { name, init, told } of [
    {
      name: "a save of a later version is named and left as it is",
      init: (text) => localStorage.getItem("lexigrid-game") === null && localStorage.setItem("lexigrid-game", text),
      told: "Your saved game is from a later version of Lexigrid (save format 3). It is left as it is, and this game is not kept.",
    },
    {
      name: "a storage the browser refuses is said, and the game plays",
      init: () =>
        Object.defineProperty(window, "localStorage", {
          get() {
            throw new DOMException("The storage is turned off", "SecurityError");
          },
        }),
      told: "Your saved game could not be read. It is left as it is, and this game is not kept.",
    },
  ])
    test(name, () =>
      withProfile(async (tab, context) => {
        await context.addInitScript(init, later);
        const page = await tab(cards.url);
        assert.equal(await notice(page), told);
        assert.equal(await announced(page), told);
        await page.click("#make-btn");
        await place(page, 1, 1, "r");
        assert.equal(await gridDump(page), "CARD|AR__|R___|D___");
        assert.equal(await notice(page), told);
        if (name.includes("later")) assert.equal(await stored(page), later, "the later version's save is untouched");
      }));
});

describe("links and addresses", () => {
  // A friend's puzzle, from a profile of its own: an ID this player never played.
  async function friendsId() {
    let id;
    await withProfile(async (tab) => {
      const page = await tab(served.url);
      await page.click("#make-btn");
      id = hash(page);
    });
    return id;
  }

  for (const how of ["in a new tab", "in the tab open"])
    test(`a returning player's link ${how} opens its puzzle; Back goes to the one left, as it was left`, () =>
      withProfile(async (tab) => {
        const link = await friendsId();
        let page = await tab(served.url);
        await page.click("#make-btn");
        const [given] = (await gridDump(page)).split("|");
        await place(page, 1, 1, await aLetter(page));
        const left = await gridDump(page);
        const leftId = hash(page);

        if (how === "in a new tab") page = await tab(served.url + link);
        else await page.evaluate((id) => (location.hash = id), link);
        await eventually(() => Promise.resolve(hash(page)), link);
        const opened = await gridDump(page);
        assert.notEqual(opened.split("|")[0], given);
        assert.match(opened, /^[A-Z]{4}\|[A-Z]___\|[A-Z]___\|[A-Z]___$/, "the linked puzzle, fresh");
        assert.equal(await statistic(page, "Played"), "2 0");

        await page.goBack();
        await eventually(() => gridDump(page), left, "Back: the puzzle left, with its letter");
        assert.equal(hash(page), leftId);
        await page.goForward();
        await eventually(() => gridDump(page), opened);
        assert.equal(await statistic(page, "Played"), "2 0", "each counted once");
      }));

  // Whatever the address holds that is no puzzle of this list is a message,
  // and the game, its address and the record stay as they were.
  for (const [address, message] of [
    ["#%", /^"%" is not a puzzle ID\. An ID looks like /],
    ["#%E0%A4%A", /^"%E0%A4%A" is not a puzzle ID\./],
    ["#hello%20there", /^"hello there" is not a puzzle ID\./],
    ["#4-n99999999-LIST", /^There is no puzzle 4-n99999999-[0-9a-f]{8} in this word list\.$/],
  ])
    test(`${address.replace("LIST", "…")}, opened in a new tab or the tab open, changes nothing`, () =>
      withProfile(async (tab) => {
        const page = await tab(cards.url);
        await page.click("#make-btn");
        await place(page, 1, 1, "r");
        const [id, grid, text] = [hash(page), await gridDump(page), await stored(page)];
        const asked = address.replace("LIST", id.split("-").at(-1));
        for (const opened of [await tab(cards.url + asked), page]) {
          if (opened === page) await page.evaluate((to) => (location.hash = to), asked);
          assert.match(await closeMessage(opened), message);
          assert.equal(await gridDump(opened), grid);
          assert.equal(hash(opened), id, "the address names the puzzle shown");
          assert.equal(await statistic(opened, "Played"), "1 0");
          assert.equal(await stored(opened), text);
        }
        await place(page, 2, 1, "e");
        assert.equal(await gridDump(page), "CARD|ARE_|RE__|D___", "and the game plays on");
      }));
});

// Today's square counts for the day it was opened on, whenever it is solved.
test("today's square opened before midnight and solved after counts for its day", () =>
  withProfile(async (tab) => {
    const page = await tab(cards.url);
    await page.clock.setFixedTime(new Date(2026, 11, 25, 23, 58));
    await page.click("#today-btn");
    for (const [col, row, letter] of kCardSolve.slice(0, 3)) await place(page, col, row, letter);
    await page.clock.setFixedTime(new Date(2026, 11, 26, 0, 2));
    for (const [col, row, letter] of kCardSolve.slice(3)) await place(page, col, row, letter);
    assert.equal(await closeMessage(page), "Solved, congratulations!");
    assert.match(await page.locator("#status").textContent(), /^Today's square, 2026-12-25/);
    assert.equal(await statistic(page, "Solved"), "1 0");
    assert.equal(await statistic(page, "Current run of days"), "1 0");
    assert.equal(await statistic(page, "Best run of days"), "1 0");
  }));

test("Reset statistics asks first, Cancel being the default, and says it was done", () =>
  withProfile(async (tab) => {
    const page = await tab(cards.url);
    await page.click("#make-btn");
    await page.click("#statistics summary");
    const question = page.locator("dialog#reset-question");
    const ask = async () => {
      await page.click("#reset-stats-btn");
      await page.locator("dialog#reset-question[open]").waitFor();
      assert.match(await question.locator("p").textContent(), /^Reset your statistics\? /);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), "Cancel");
    };
    // Enter takes the default answer, Escape is no answer: neither resets.
    for (const key of ["Enter", "Escape"]) {
      await ask();
      assert.deepEqual(await axeViolations(page), [], "the question");
      await page.keyboard.press(key);
      await page.locator("dialog[open]").waitFor({ state: "detached" });
      assert.equal(await statistic(page, "Played"), "1 0", key);
    }
    await ask();
    await question.getByRole("button", { name: "Reset" }).click();
    assert.equal(await statistic(page, "Played"), "0 0");
    assert.equal(await announced(page), "Statistics reset.");
    assert.equal(await page.evaluate(() => [document.querySelector("dialog[open]"), document.activeElement.id].join()), ",reset-stats-btn",
      "said once the question has gone, the focus back on the button");
    await eventually(() => stored(page).then((text) => linesOf(text, "reset").length), 1, "the reset is kept");
  }));
