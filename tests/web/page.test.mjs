// The page in each engine, at a desktop size with the keyboard and at a
// phone size with touch, played as a player would, with axe-core's rules
// checked in each state.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  announced, axeViolations, beeps, box, cell, closeMessage, count, focused, gridDump, inEngines, isDisabled, isVisible,
  openPage, refusals, removeCompressed, servePage, servePageFrom, setDate, tableDump, text, texts, until, waitInPage,
} from "./browser.mjs";
import { repo, site } from "./core_module.mjs";

const kSolvedBuilt = "Solved, congratulations!";
const kSolvedOther = "Solved, your solution is valid, but not the one I found\nCongratulations!";
const kCardSquare = "area card dart rear";

const memo = (tab) => text(tab, "#memo");

// I give up, and its question answered: "confirm" or "cancel".
async function giveUp(tab, press, answer = "confirm") {
  await press(tab, "#show-btn");
  await until(tab, "#give-up[open]");
  await press(tab, `#give-up-${answer}`);
  await waitInPage(tab, () => document.querySelector("#give-up[open]") === null);
}

inEngines("the page", (browser) => {
  // Opens the page on `list` for one test and closes it after.
  async function withPage(device, list, play, options) {
    const served = await servePage(list);
    const tab = await openPage(browser, served.url, device, options);
    try {
      await play(tab, served);
      assert.deepEqual(tab.errors, []);
      assert.deepEqual(await refusals(tab), []);
    } finally {
      await tab.close();
      await served.close();
    }
  }

  async function noViolations(tab, state) {
    assert.deepEqual(await axeViolations(tab), [], state);
  }

  for (const device of ["desktop", "phone"]) {
    const onPhone = device === "phone";
    const press = (tab, selector) => (onPhone ? tab.tap(selector) : tab.click(selector));
    // A letter into a cell: typed on the desktop, its button in the letters
    // table on the phone, which needs no keyboard.
    async function place(tab, col, row, letter) {
      if (onPhone) {
        await tab.tap(cell(col, row));
        await tab.tap(`#stats-grid button[data-key="${letter.toUpperCase()}"]`);
      } else {
        await tab.click(cell(col, row));
        await tab.press(letter);
      }
    }
    const placeAll = async (tab, steps) => {
      for (const step of steps.split(" ")) await place(tab, Number(step[2]), Number(step[4]), step[0]);
    };

    describe(`on a ${device}`, () => {
      test("Today's square, Check, Hint, the words' meanings, the statistics and the result to share", () =>
        withPage(device, kCardSquare, async (tab) => {
          const status = () => text(tab, "#status");
          await press(tab, "#today-btn");
          // The first Today's square waits for the days' schedule to be fetched.
          await waitInPage(tab, () => document.querySelector("#status").textContent.startsWith("Today's square"));
          assert.equal(await gridDump(tab), "CARD|A___|R___|D___");
          const today = await tab.evaluate(() => {
            const d = new Date();
            return [d.getFullYear(), d.getMonth() + 1, d.getDate()].map((n) => String(n).padStart(2, "0")).join("-");
          });
          assert.match(await status(), new RegExp(`^Today's square, ${today}, (Easy|Medium|Hard)$`));
          await place(tab, 1, 1, "t");
          await place(tab, 2, 2, "t");
          await press(tab, "#check-btn");
          assert.match(await status(), /^Today's square, .*\. Check\. Placed too often: T 2 of 1\.$/);
          assert.equal(await announced(tab), "Check. Placed too often: T 2 of 1.");
          assert.equal(await count(tab, "#lettergrid .not-word"), 0); // no complete row
          // The letter placed too often: its column of the letters table, all three rows, and no other.
          assert.deepEqual(await texts(tab, "#stats-grid td.overused .letter"), ["T"]);
          assert.equal(await count(tab, "#stats-grid td.overused"), 3);
          // Out of sight and back (another tab, a phone's screen off): what
          // Check found stays shown until the next move.
          await tab.evaluate(() => {
            for (const hidden of [true, false]) {
              Object.defineProperty(document, "hidden", { value: hidden, configurable: true });
              document.dispatchEvent(new Event("visibilitychange"));
            }
          });
          assert.match(await status(), /\. Check\. Placed too often: T 2 of 1\.$/);
          assert.equal(await count(tab, "#stats-grid td.overused"), 3);
          await press(tab, cell(2, 1));
          await press(tab, "#hint-btn");
          assert.equal(await gridDump(tab), "CARD|ATE_|RET_|D___");
          assert.equal(await count(tab, "#stats-grid td.overused"), 0);
          assert.equal(await announced(tab), "Hint: E, row 2 column 3 and row 3 column 2; E 2 of 2");
          assert.equal(await isDisabled(tab, "#share-btn"), true);
          await noViolations(tab, "after a check and a hint");
          // A complete row that is no word: it and its column are marked, until the next move.
          for (const [col, row, letter] of [[2, 2, "t"], [3, 1, "e"], [3, 2, "a"], [3, 3, "t"]]) await place(tab, col, row, letter);
          assert.equal(await gridDump(tab), "CARD|ATEE|RE_A|DEAT");
          await press(tab, "#check-btn");
          assert.equal(await count(tab, "#lettergrid .not-word"), 12); // rows 2 and 4, and their columns
          await place(tab, 3, 3, "t");
          assert.equal(await count(tab, "#lettergrid .not-word"), 0);

          await giveUp(tab, press);
          // General.def comes when a puzzle first ends.
          await until(tab, "#meanings li");
          const meanings = await texts(tab, "#meanings li");
          assert.equal(meanings.length, 4);
          assert.match(meanings[0], /^card: ./);
          await press(tab, "#statistics summary");
          const row = (n) => texts(tab, `#statistics tbody tr:nth-child(${n}) > *`);
          assert.deepEqual(await row(1), ["Played", "1", "0"]);
          assert.deepEqual(await row(4), ["Given up", "1", "0"]);
          await noViolations(tab, "with the meanings and the statistics");
          // The result copied, and said so; where the browser refuses, shown
          // to copy by hand. It ends with the link to the same puzzle.
          const result = new RegExp(`^Lexigrid ${today} 4x4 given up after \\d+:\\d\\d\nhttp://127\\.0\\.0\\.1:\\d+/#4-\\S+$`);
          const clipboard = (works) =>
            tab.evaluate((works) => {
              const writeText = (copied) => (works ? ((window.__copied = copied), Promise.resolve()) : Promise.reject(new Error("refused")));
              Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
            }, works);
          await clipboard(true);
          await press(tab, "#share-btn");
          await waitInPage(tab, () => !document.querySelector("#share-note").hidden);
          assert.equal(await text(tab, "#share-note"), "The result is copied: paste it where you like.");
          assert.match(await tab.evaluate(() => window.__copied), result);
          assert.equal(await tab.evaluate((id) => window.__copied.endsWith(`#${id}`), await tab.evaluate(() => location.hash.slice(1))), true);
          await clipboard(false);
          await press(tab, "#share-btn");
          await waitInPage(tab, () => document.querySelector("#share-note").textContent.startsWith("The result could not"));
          const [first, ...rest] = (await text(tab, "#share-note")).split("\n");
          assert.equal(first, "The result could not be copied; here it is to copy by hand:");
          assert.match(rest.join("\n"), result);
          assert.equal(await isVisible(tab, "#share-note"), true);
          await press(tab, "#reset-stats-btn");
          await until(tab, "#reset-question[open]");
          await press(tab, "#reset-question button[value=yes]");
          assert.deepEqual(await row(1), ["Played", "0", "0"]);
        }));

      test("New Puzzle, a letter and its mirror, refused keys, Restart and Give up", () =>
        withPage(device, kCardSquare, async (tab) => {
          assert.equal(await gridDump(tab), "____|____|____|____");
          assert.equal(await isDisabled(tab, "#show-btn"), true);
          assert.deepEqual(await texts(tab, "#stats-grid th"), ["Letters -->", "Number to use:", "Used:"]);
          // Each paragraph of the window's instructions on a line of its own.
          assert.deepEqual((await memo(tab)).split("\n").map((line) => line.slice(0, 24)), [
            'Click "New puzzle" butto', "", "Complete the square usin", "", "To enter letters, click ", "",
            'The "Restart Puzzle" wil', "", "", "  ", " ",
          ]);
          assert.match(await memo(tab), /for a new Lexigrid puzzle\. {3}\n/);
          await noViolations(tab, "at start");

          await press(tab, "#make-btn");
          assert.equal(await gridDump(tab), "CARD|A___|R___|D___");
          assert.equal(await tableDump(tab), "A3/0 E2/0 R3/0 T1/0");
          assert.equal((await memo(tab)).split("\n").at(-1), "3 As, 2 Es, 3 Rs, 1 T,");
          assert.equal(await isDisabled(tab, "#show-btn"), false);
          assert.equal(await announced(tab), "New puzzle, 4 by 4. Given word C A R D. Letters to place: A 3, E 2, R 3, T 1.");
          await noViolations(tab, "after New Puzzle");

          await place(tab, 2, 1, "e");
          assert.equal(await gridDump(tab), "CARD|A_E_|RE__|D___");
          assert.equal(await tableDump(tab), "A3/0 E2/2 R3/0 T1/0");
          assert.equal(await announced(tab), "E, row 2 column 3 and row 3 column 2; E 2 of 2");
          assert.equal(await tab.evaluate((s) => document.querySelector(s).getAttribute("aria-label"), cell(1, 2)), "row 3, column 2, E");
          assert.equal(await tab.evaluate((s) => document.querySelector(s).getAttribute("aria-label"), cell(1, 1)), "row 2, column 2, empty");
          await noViolations(tab, "after a letter");

          // Refused: a letter the square does not use, and any letter in the
          // given row; no change and no sound.
          if (onPhone) {
            await place(tab, 2, 0, "a");
          } else {
            await tab.click(cell(1, 1));
            for (const key of ["z", "1", "Enter"]) await tab.press(key);
            await tab.press("ArrowUp");
            await tab.press("a");
          }
          assert.equal(await gridDump(tab), "CARD|A_E_|RE__|D___");
          assert.equal(await beeps(tab), 0);

          // The letter a cell shows empties it; once more on the empty cell
          // is a key that changes nothing, and beeps.
          await place(tab, 1, 2, "e");
          assert.equal(await gridDump(tab), "CARD|A___|R___|D___");
          assert.equal(await announced(tab), "empty, row 3 column 2 and row 2 column 3; E 0 of 2");
          if (!onPhone) {
            await tab.press(" ");
            assert.equal(await beeps(tab), 1);
            assert.equal(await announced(tab), "empty, row 3 column 2 and row 2 column 3; E 0 of 2");
          }

          await placeAll(tab, "r@1,1 t@3,3");
          await press(tab, "#restart-btn");
          assert.equal(await gridDump(tab), "CARD|A___|R___|D___");
          assert.equal(await tableDump(tab), "A3/0 E2/0 R3/0 T1/0");
          assert.equal(await announced(tab), "Restarted, given word C A R D, 9 cells empty.");

          // I give up asks first; Keep playing changes nothing.
          await giveUp(tab, press, "cancel");
          assert.equal(await gridDump(tab), "CARD|A___|R___|D___");
          await giveUp(tab, press);
          assert.equal(await gridDump(tab), "CARD|AREA|REAR|DART");
          assert.equal(await tableDump(tab), "A3/0 E2/0 R3/0 T1/0");
          // Then what the words mean, as the window says it: the meanings come
          // when a puzzle first ends, and are said once they are there.
          await until(tab, "#meanings li");
          const meanings = await texts(tab, "#meanings li");
          assert.match(meanings[0], /^card: ./);
          await waitInPage(tab, () => document.querySelector("#announcer").textContent.includes("card: "));
          assert.equal((await announced(tab)).trimEnd(), `The square: card, area, rear, dart. ${meanings.join(" ")}`);
          await noViolations(tab, "after I give up");
          assert.equal(await count(tab, "dialog[open]"), 0);
        }));

      test("solving: the built square, and another valid one", async () => {
        await withPage(device, kCardSquare, async (tab) => {
          await press(tab, "#make-btn");
          await placeAll(tab, "r@1,1 e@2,1 a@3,1 a@2,2 r@3,2 t@3,3");
          await until(tab, "dialog[open]");
          await noViolations(tab, "with a message open");
          assert.equal(await closeMessage(tab), kSolvedBuilt);
          // The focus comes back to the puzzle, at the cell last played.
          if (!onPhone) assert.equal(await focused(tab), "row 4, column 4, T");
        });
        // Under "aaaa" four squares need two Bs, a C and six Ds; two of them
        // differ only on the diagonal (b c b and c b b). Whichever of the two
        // the game built, the other is valid too; until it is one of them, a
        // new puzzle.
        await withPage(device, "aaaa abdd adcd addb acdd adbd", async (tab) => {
          const seen = new Set();
          for (let i = 0; i < 40 && seen.size < 2; ++i) {
            await press(tab, "#make-btn");
            if ((await tableDump(tab)) !== "B2/0 C1/0 D6/0") continue;
            await placeAll(tab, "b@1,1 d@2,1 d@3,1 c@2,2 d@3,2 b@3,3");
            const first = await closeMessage(tab);
            await placeAll(tab, "c@1,1 b@2,2");
            assert.equal(await gridDump(tab), "AAAA|ACDD|ADBD|ADDB");
            const second = await closeMessage(tab);
            if (first !== second) [first, second].forEach((message) => seen.add(message));
          }
          assert.deepEqual([...seen].sort(), [kSolvedBuilt, kSolvedOther].sort());
        });
      });

      test("Reveal word fills the current cell's row and column, as one step that Undo takes back", () =>
        withPage(device, kCardSquare, async (tab) => {
          assert.equal(await isDisabled(tab, "[data-move=reveal]"), true);
          await press(tab, "#make-btn");
          await press(tab, cell(2, 1));
          await press(tab, "[data-move=reveal]");
          assert.equal(await gridDump(tab), "CARD|AREA|RE__|DA__");
          assert.equal(await tableDump(tab), "A3/2 E2/2 R3/1 T1/0");
          await press(tab, "#undo-btn");
          assert.equal(await gridDump(tab), "CARD|A___|R___|D___");
          await noViolations(tab, "after Reveal word");
        }));

      test("switching the word size", () =>
        withPage(device, undefined, async (tab) => {
          if (onPhone) await tab.tap("#word-size label:last-of-type");
          else {
            await tab.evaluate(() => document.querySelector("#word-size input").focus());
            await tab.press("ArrowDown");
          }
          await press(tab, "#make-btn");
          assert.equal(await count(tab, "[role=gridcell]"), 25);
          assert.match(await gridDump(tab), /^[A-Z]{5}\|([A-Z]_{4}\|){3}[A-Z]_{4}$/);
          assert.equal(Number((await memo(tab)).split("\n").at(-1).match(/\d+/g).reduce((a, b) => +a + +b)), 16);
          await press(tab, "#restart-btn");
          await press(tab, "#word-size label:first-of-type");
          await press(tab, "#make-btn");
          assert.equal(await count(tab, "[role=gridcell]"), 16);
          await noViolations(tab, "after switching");
        }));

      test("a list with no square, and no list at all", async () => {
        // Four letters make the card square; five, only "abcde", which
        // makes none.
        await withPage(device, `${kCardSquare} abcde`, async (tab) => {
          await press(tab, "#make-btn");
          assert.equal(await isDisabled(tab, "#show-btn"), false);
          await press(tab, "#word-size label:last-of-type");
          await press(tab, "#make-btn");
          assert.equal(await closeMessage(tab), "No square found, try again");
          assert.equal(await gridDump(tab), "_____|_____|_____|_____|_____");
          assert.equal(await isDisabled(tab, "#show-btn"), true);
          assert.equal(await tableDump(tab), "A3/0 E2/0 R3/0 T1/0");
          assert.equal((await memo(tab)).split("\n").at(-1), "3 As, 2 Es, 3 Rs, 1 T,");
        });
        await withPage(device, null, async (tab) => {
          // The message has the focus, and gives it back to the puzzle.
          await until(tab, "dialog[open]");
          assert.equal(await focused(tab), "OK");
          assert.equal(await closeMessage(tab), "Dictionary file General.dic not found");
          assert.equal(await focused(tab), "row 2, column 2, empty");
          assert.deepEqual(await texts(tab, "#stats-grid th"), ["Letters -->", "Number to use:", "Used:"]);
        });
      });

      // Offline: the server gone, as the network would be.
      test("after one visit it plays offline", () =>
        withPage(device, undefined, async (tab, served) => {
          await tab.evaluate(() => navigator.serviceWorker.ready.then(() => true));
          await served.close();
          await tab.reload();
          assert.equal(await tab.evaluate(() => navigator.serviceWorker.controller !== null), true);
          assert.equal(await count(tab, "dialog[open]"), 0);
          await press(tab, "#make-btn");
          assert.match(await gridDump(tab), /^[A-Z]{4}\|[A-Z]___\|/);
        }));
    });
  }

  // The browser's clock set to a day: Today's square is the native tool's for
  // that day, its given word shown, the rest when the player gives up.
  test("Today's square on the browser's date is the native tool's", () =>
    withPage("desktop", undefined, async (tab) => {
      const tool = process.env.LEXIGRID_DIC_TOOL ?? join(repo, "build-web-tool/tools/lexigrid-dic");
      // Another day too, so that the square is seen to follow the clock.
      for (const [date, size] of [["2026-12-25", 4], ["2026-12-25", 5], ["2031-02-28", 5]]) {
        const [year, month, day] = date.split("-").map(Number);
        await setDate(tab, year, month, day); // noon, local time
        const native = execFileSync(tool, ["today", "--size", String(size), "--date", date, join(site, "General.dic")], { encoding: "utf8" });
        const words = native.trim().toUpperCase().split(" ");
        await tab.click(`#word-size label:nth-of-type(${size - 3})`);
        await tab.click("#today-btn");
        await waitInPage(tab, (d) => document.querySelector("#status").textContent.startsWith(`Today's square, ${d}`), { args: [date] });
        assert.match(await text(tab, "#status"), new RegExp(`^Today's square, ${date}, (Easy|Medium|Hard)$`));
        const given = words.map((word, r) => (r === 0 ? word : word[0] + "_".repeat(size - 1)));
        assert.equal(await gridDump(tab), given.join("|"), `${date}, size ${size}`);
        await giveUp(tab, (t, s) => t.click(s));
        assert.equal(await gridDump(tab), words.join("|"), `${date}, size ${size}`);
      }
    }));

  describe("its layout", () => {
    test("on a phone: stacked, nothing to press under 44 px, no sideways scroll", () =>
      withPage("phone", undefined, async (tab) => {
        await tab.tap("#word-size label:last-of-type");
        await tab.tap("#make-btn");
        const [grid, table, make, memoBox] = [await box(tab, "#lettergrid"), await box(tab, "#stats-grid"), await box(tab, "#make-btn"), await box(tab, "#memo")];
        assert.ok(grid.y + grid.height <= table.y && table.y + table.height <= make.y && make.y < memoBox.y);
        const small = await tab.evaluate(() =>
          [...document.querySelectorAll("[role=gridcell], button:not([disabled]), #word-size label, #credit")]
            .map((e) => [e.id || e.textContent, e.getBoundingClientRect()])
            .filter(([, r]) => r.width > 0 && (r.width < 44 || r.height < 44))
            .map(([name, r]) => `${name} ${r.width}x${r.height}`),
        );
        assert.deepEqual(small, []);
        assert.equal(await tab.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true);
      }));

    test("text at twice its size still shows every control, apart and in view", () =>
      withPage("desktop", kCardSquare, async (tab) => {
        await tab.click("#make-btn");
        const boxes = await tab.evaluate(() =>
          ["#lettergrid", "#word-size", "#make-btn", "#restart-btn", "#show-btn", "#memo", "#stats-grid", "#credit"].map((s) => {
            const r = document.querySelector(s).getBoundingClientRect();
            return { s, left: r.left, top: r.top + scrollY, right: r.right, bottom: r.bottom + scrollY };
          }),
        );
        for (const a of boxes)
          for (const b of boxes)
            if (a !== b) assert.ok(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top, `${a.s} overlaps ${b.s}`);
        assert.equal(await tab.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true);
        // The cells grow with the text (48 px at the usual size).
        assert.ok((await box(tab, ".cell")).height >= 96);
        await noViolations(tab, "at twice the text size");
      }, { textSize: 32 }));

    // The fieldset of the word size once changed height with the focus in
    // WebKit: a fresh page's first press of New Puzzle then landed beside it.
    test("nothing moves when the focus does, and a fresh page's first New Puzzle press counts", () =>
      withPage("desktop", kCardSquare, async (tab) => {
        const where = () =>
          tab.evaluate(() => ["#word-size", "#make-btn", "#restart-btn", "#show-btn"].map((s) => `${s} ${JSON.stringify(document.querySelector(s).getBoundingClientRect())}`));
        const before = await where();
        await tab.evaluate(() => document.querySelector("#restart-btn").focus());
        assert.deepEqual(await where(), before);
        await tab.reload();
        await tab.click("#make-btn");
        assert.equal(await gridDump(tab), "CARD|A___|R___|D___");
      }));

    test("dark colours where the system asks for them", () =>
      withPage("desktop", kCardSquare, async (tab) => {
        assert.equal(await tab.evaluate(() => getComputedStyle(document.body).backgroundColor), "rgb(32, 33, 36)");
        await tab.click("#make-btn");
        await noViolations(tab, "dark");
      }, { colorScheme: "dark" }));

    test("after New Puzzle and Today's square, letters typed in a row fill the puzzle's empty cells in a row", () =>
      withPage("desktop", kCardSquare, async (tab) => {
        for (const button of ["#make-btn", "#today-btn"]) {
          await tab.click(button);
          // Today's square may first fetch the days' schedule.
          await waitInPage(tab, () => document.activeElement.getAttribute("role") === "gridcell");
          assert.equal(await focused(tab), "row 2, column 2, empty", button);
          for (const letter of "reaa") await tab.press(letter);
          // r and e at (1,1) and (2,1); a at (3,1); a at (2,2), the next empty cell.
          assert.equal(await gridDump(tab), "CARD|AREA|REA_|DA__", button);
          // Backspace right after takes the last letter back.
          await tab.press("Backspace");
          assert.equal(await gridDump(tab), "CARD|AREA|RE__|DA__", button);
          assert.equal(await focused(tab), "row 3, column 3, empty", button);
        }
      }));

    test("the keyboard on a computer: arrows in the grid, Tab through the controls, Enter and Space press", () =>
      withPage("desktop", kCardSquare, async (tab) => {
        // The first cell a letter can go into.
        assert.equal(await focused(tab), "row 2, column 2, empty");
        for (const key of ["ArrowUp", "ArrowLeft", "ArrowLeft", "ArrowDown", "ArrowRight", "ArrowRight", "ArrowUp", "ArrowDown", "ArrowLeft"]) await tab.press(key);
        assert.equal(await focused(tab), "row 2, column 2, empty");
        const walk = [];
        for (let i = 0; i < 6; ++i) {
          await tab.press("Tab");
          walk.push(await focused(tab));
        }
        // "I give up", Check, Hint and Share result are no stops before the
        // first puzzle: they are disabled; the instructions are text to read,
        // and no stop either.
        assert.deepEqual(walk.slice(0, 5), ["4 characters", "New Puzzle", "Restart puzzle", "Today's square", "Statistics"]);
        assert.equal(await tab.evaluate(() => document.activeElement.id), "credit");
        for (let i = 0; i < 4; ++i) await tab.press("Shift+Tab");
        await tab.press("Enter");
        assert.equal(await gridDump(tab), "CARD|A___|R___|D___");
        assert.equal(await focused(tab), "row 2, column 2, empty"); // New Puzzle gives the puzzle the focus
        await tab.press("r");
        assert.equal(await gridDump(tab), "CARD|AR__|R___|D___");
        for (let i = 0; i < 3; ++i) await tab.press("Tab");
        assert.equal(await focused(tab), "Restart puzzle");
        await tab.press(" ");
        assert.equal(await gridDump(tab), "CARD|A___|R___|D___");
      }));
  });

  test("a first visit asks for each file once: its service worker keeps the copies the page has just fetched", async () => {
    const asked = {};
    const served = await servePage(undefined, { onSent: (path) => (asked[path] = (asked[path] ?? 0) + 1) });
    const tab = await openPage(browser, served.url, "desktop");
    try {
      await waitInPage(tab, async () => (await navigator.serviceWorker.getRegistration())?.active?.state === "activated");
      // The worker's own script is the browser's to check again for a newer build.
      const twice = Object.entries(asked).filter(([path, times]) => times > 1 && path !== "/sw.js");
      assert.deepEqual(twice, []);
      assert.deepEqual([asked["/General.dic"], asked["/lexigrid-core.wasm"], asked["/index.html"]], [1, 1, 1]);
    } finally {
      await tab.close();
      await served.close();
    }
  });

  describe("its service worker", () => {
    test("a new build replaces the copies it keeps", async () => {
      const folder = mkdtempSync(join(tmpdir(), "lexigrid-web-"));
      cpSync(site, folder, { recursive: true });
      const served = await servePageFrom(folder);
      const tab = await openPage(browser, served.url, "desktop");
      try {
        const kept = () => tab.evaluate(() => caches.keys());
        const styleSeen = () => tab.evaluate(async () => (await fetch("style.css")).text());
        // Ready is as soon as the worker activates; its clean-up of other
        // builds' copies must be over before the next build comes.
        await waitInPage(tab, async () => (await navigator.serviceWorker.getRegistration())?.active?.state === "activated");
        const [first] = await kept();

        // What a rebuild changes: a file, and so its digest and the version
        // in sw.js (and their compressed copies, here left out).
        const worker = join(folder, "sw.js");
        const digest = (name) => `sha256-${createHash("sha256").update(readFileSync(join(folder, name))).digest("base64")}`;
        const oldStyle = digest("style.css");
        writeFileSync(join(folder, "style.css"), readFileSync(join(folder, "style.css"), "utf8") + "\n/* rebuilt */\n");
        writeFileSync(
          worker,
          readFileSync(worker, "utf8").replace(first.replace("lexigrid-", ""), "0123456789abcdef").replace(oldStyle, digest("style.css")),
        );
        removeCompressed(folder, "style.css", "sw.js");
        assert.equal(await isVisible(tab, "#update"), false);
        assert.doesNotMatch(await styleSeen(), /rebuilt/); // the kept copy, until the new worker has it

        // The browser's check for a newer worker, when it comes: the new one
        // keeps the new files, and the old copies go.
        await tab.evaluate(async () => (await (await navigator.serviceWorker.getRegistration()).update(), true));
        await waitInPage(tab, async () => (await caches.keys()).join() === "lexigrid-0123456789abcdef");
        const keptStyle = await tab.evaluate(async () => (await (await caches.open("lexigrid-0123456789abcdef")).match("style.css"))?.text());
        assert.match(keptStyle, /rebuilt/, "the new worker keeps the new file");
        // The player is told, and the next reload has it.
        await waitInPage(tab, () => !document.querySelector("#update").hidden);
        assert.match(await tab.evaluate(() => document.querySelector("#update").innerText), /A new version of Lexigrid is ready/);
        await tab.reload();
        assert.match(await styleSeen(), /rebuilt/, "the page is served the new file");
        assert.equal(await isVisible(tab, "#update"), false);
      } finally {
        // A failure must not leave the server holding the test run open.
        await tab.close();
        await served.close();
        rmSync(folder, { recursive: true, force: true });
      }
    });
  });
});
