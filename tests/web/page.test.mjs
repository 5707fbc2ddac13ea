// The page in Debian's Chromium, at a desktop size with the keyboard and at
// a phone size with touch, played as a player would, with axe-core's rules
// checked in each state.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { announced, axeViolations, gridDump, launch, openPage, refusals, servePage, servePageFrom, tableDump, waitInPage } from "./browser.mjs";
import { repo, site } from "./core_module.mjs";

const kSolvedBuilt = "Solved, congratulations!";
const kSolvedOther = "Solved, your solution is valid, but not the one I found\nCongratulations!";
const kCardSquare = "area card dart rear";

let browser;
before(async () => (browser = await launch()));
after(() => browser.close());

const cell = (page, col, row) => page.locator(`#lettergrid [role=row]:nth-child(${row + 1}) > :nth-child(${col + 1})`);
const beeps = (page) => page.evaluate(() => window.__beeps);
const memo = (page) => page.locator("#memo").textContent();

// Opens the page on `list` for one test and closes it after.
async function withPage(device, list, play, options) {
  const served = await servePage(list);
  const opened = await openPage(browser, served.url, device, options);
  try {
    await play(opened.page, opened);
    assert.deepEqual(opened.errors, []);
    assert.deepEqual(await refusals(opened.page), []);
  } finally {
    await opened.context.close();
    await served.close();
  }
}

async function noViolations(page, state) {
  assert.deepEqual(await axeViolations(page), [], state);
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

for (const device of ["desktop", "phone"]) {
  const touch = device === "phone";
  const press = (page, selector) => (touch ? page.tap(selector) : page.click(selector));
  // A letter into a cell: typed on the desktop, its button in the letters
  // table on the phone, which needs no keyboard.
  async function place(page, col, row, letter) {
    if (touch) {
      await cell(page, col, row).tap();
      await page.locator("#stats-grid button.letter", { hasText: new RegExp(`^${letter.toUpperCase()}$`) }).tap();
    } else {
      await cell(page, col, row).click();
      await page.keyboard.press(letter);
    }
  }
  const placeAll = async (page, steps) => {
    for (const step of steps.split(" ")) await place(page, Number(step[2]), Number(step[4]), step[0]);
  };

  describe(`the page on a ${device}`, () => {
    test("Today's square, Check, Hint, the words' meanings, the statistics and the result to share", () =>
      withPage(device, kCardSquare, async (page) => {
        const status = () => page.locator("#status").textContent();
        await press(page, "#today-btn");
        assert.equal(await gridDump(page), "CARD|A___|R___|D___");
        const today = await page.evaluate(() => {
          const d = new Date();
          return [d.getFullYear(), d.getMonth() + 1, d.getDate()].map((n) => String(n).padStart(2, "0")).join("-");
        });
        assert.match(await status(), new RegExp(`^Today's square, ${today}, (Easy|Medium|Hard)$`));
        await place(page, 1, 1, "t");
        await place(page, 2, 2, "t");
        await press(page, "#check-btn");
        assert.match(await status(), /^Today's square, .*\. Check\. Placed too often: T 2 of 1\.$/);
        assert.equal(await announced(page), "Check. Placed too often: T 2 of 1.");
        assert.equal(await page.locator("#lettergrid .not-word").count(), 0);  // no complete row
        // The letter placed too often: its column of the letters table, all three rows, and no other.
        const overused = page.locator("#stats-grid td.overused");
        assert.deepEqual(await page.locator("#stats-grid td.overused .letter").allTextContents(), ["T"]);
        assert.equal(await overused.count(), 3);
        await press(page, "#lettergrid [role=row]:nth-child(2) > :nth-child(3)");
        await press(page, "#hint-btn");
        assert.equal(await gridDump(page), "CARD|ATE_|RET_|D___");
        assert.equal(await overused.count(), 0);
        assert.equal(await announced(page), "Hint: E, row 2 column 3 and row 3 column 2; E 2 of 2");
        assert.equal(await page.locator("#share-btn").isDisabled(), true);
        await noViolations(page, "after a check and a hint");
        // A complete row that is no word: it and its column are marked, until the next move.
        for (const [col, row, letter] of [[2, 2, "t"], [3, 1, "e"], [3, 2, "a"], [3, 3, "t"]]) await place(page, col, row, letter);
        assert.equal(await gridDump(page), "CARD|ATEE|RE_A|DEAT");
        await press(page, "#check-btn");
        assert.equal(await page.locator("#lettergrid .not-word").count(), 12);  // rows 2 and 4, and their columns
        await place(page, 3, 3, "t");
        assert.equal(await page.locator("#lettergrid .not-word").count(), 0);

        await press(page, "#show-btn");
        // General.def comes when a puzzle first ends.
        await page.locator("#meanings li").first().waitFor();
        const meanings = await page.locator("#meanings li").allTextContents();
        assert.equal(meanings.length, 4);
        assert.match(meanings[0], /^card: ./);
        await press(page, "#statistics summary");
        const row = (n) => page.locator(`#statistics tbody tr:nth-child(${n}) > *`).allTextContents();
        assert.deepEqual(await row(1), ["Played", "1", "0"]);
        assert.deepEqual(await row(4), ["Given up", "1", "0"]);
        await noViolations(page, "with the meanings and the statistics");
        await press(page, "#share-btn");
        assert.match(await announced(page), new RegExp(`^Lexigrid ${today} 4x4 given up after \\d+:\\d\\d$`));
        await press(page, "#reset-stats-btn");
        await press(page, "dialog[open] button[value=yes]");
        assert.deepEqual(await row(1), ["Played", "0", "0"]);
      }));

    test("New Puzzle, a letter and its mirror, refused keys, Restart and Give up", () =>
      withPage(device, kCardSquare, async (page) => {
        assert.equal(await gridDump(page), "____|____|____|____");
        assert.equal(await page.locator("#show-btn").isDisabled(), true);
        assert.deepEqual(await page.locator("#stats-grid th").allTextContents(), ["Letters -->", "Number to use:", "Used:"]);
        // Each paragraph of the window's instructions on a line of its own.
        assert.deepEqual((await memo(page)).split("\n").map((line) => line.slice(0, 24)), [
          'Click "New puzzle" butto', "", "Complete the square usin", "", "To enter letters, click ", "",
          'The "Restart Puzzle" wil', "", "", "  ", " ",
        ]);
        assert.match(await memo(page), /for a new Lexigrid puzzle\. {3}\n/);
        await noViolations(page, "at start");

        await press(page, "#make-btn");
        assert.equal(await gridDump(page), "CARD|A___|R___|D___");
        assert.equal(await tableDump(page), "A3/0 E2/0 R3/0 T1/0");
        assert.equal((await memo(page)).split("\n").at(-1), "3 As, 2 Es, 3 Rs, 1 T,");
        assert.equal(await page.locator("#show-btn").isDisabled(), false);
        assert.equal(await announced(page), "New puzzle, 4 by 4. Given word C A R D. Letters to place: A 3, E 2, R 3, T 1.");
        await noViolations(page, "after New Puzzle");

        await place(page, 2, 1, "e");
        assert.equal(await gridDump(page), "CARD|A_E_|RE__|D___");
        assert.equal(await tableDump(page), "A3/0 E2/2 R3/0 T1/0");
        assert.equal(await announced(page), "E, row 2 column 3 and row 3 column 2; E 2 of 2");
        assert.equal(await cell(page, 1, 2).getAttribute("aria-label"), "row 3, column 2, E");
        assert.equal(await cell(page, 1, 1).getAttribute("aria-label"), "row 2, column 2, empty");
        await noViolations(page, "after a letter");

        // Refused: a letter the square does not use, and any letter in the
        // given row; no change and no sound.
        if (touch) {
          await place(page, 2, 0, "a");
        } else {
          await cell(page, 1, 1).click();
          for (const key of ["z", "1", "Enter"]) await page.keyboard.press(key);
          await page.keyboard.press("ArrowUp");
          await page.keyboard.press("a");
        }
        assert.equal(await gridDump(page), "CARD|A_E_|RE__|D___");
        assert.equal(await beeps(page), 0);

        // The letter a cell shows empties it; once more on the empty cell
        // is a key that changes nothing, and beeps.
        await place(page, 1, 2, "e");
        assert.equal(await gridDump(page), "CARD|A___|R___|D___");
        assert.equal(await announced(page), "empty, row 3 column 2 and row 2 column 3; E 0 of 2");
        if (!touch) {
          await page.keyboard.press(" ");
          assert.equal(await beeps(page), 1);
          assert.equal(await announced(page), "empty, row 3 column 2 and row 2 column 3; E 0 of 2");
        }

        await placeAll(page, "r@1,1 t@3,3");
        await press(page, "#restart-btn");
        assert.equal(await gridDump(page), "CARD|A___|R___|D___");
        assert.equal(await tableDump(page), "A3/0 E2/0 R3/0 T1/0");
        assert.equal(await announced(page), "Restarted, given word C A R D, 9 cells empty.");

        await press(page, "#show-btn");
        assert.equal(await gridDump(page), "CARD|AREA|REAR|DART");
        assert.equal(await tableDump(page), "A3/0 E2/0 R3/0 T1/0");
        assert.equal(await announced(page), "The square: card, area, rear, dart.");
        await noViolations(page, "after I give up");
        assert.equal(await page.locator("dialog[open]").count(), 0);
      }));

    test("solving: the built square, and another valid one", async () => {
      await withPage(device, kCardSquare, async (page) => {
        await press(page, "#make-btn");
        await placeAll(page, "r@1,1 e@2,1 a@3,1 a@2,2 r@3,2 t@3,3");
        await page.locator("dialog[open]").waitFor();
        await noViolations(page, "with a message open");
        assert.equal(await closeMessage(page), kSolvedBuilt);
        // The focus comes back to the puzzle, at the cell last played.
        if (!touch) assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")), "row 4, column 4, T");
      });
      // Under "aaaa" four squares need two Bs, a C and six Ds; two of them
      // differ only on the diagonal (b c b and c b b). Whichever of the two
      // the game built, the other is valid too; until it is one of them, a
      // new puzzle.
      await withPage(device, "aaaa abdd adcd addb acdd adbd", async (page) => {
        const seen = new Set();
        for (let i = 0; i < 40 && seen.size < 2; ++i) {
          await press(page, "#make-btn");
          if ((await tableDump(page)) !== "B2/0 C1/0 D6/0") continue;
          await placeAll(page, "b@1,1 d@2,1 d@3,1 c@2,2 d@3,2 b@3,3");
          const first = await closeMessage(page);
          await placeAll(page, "c@1,1 b@2,2");
          assert.equal(await gridDump(page), "AAAA|ACDD|ADBD|ADDB");
          const second = await closeMessage(page);
          if (first !== second) [first, second].forEach((text) => seen.add(text));
        }
        assert.deepEqual([...seen].sort(), [kSolvedBuilt, kSolvedOther].sort());
      });
    });

    test("switching the word size", () =>
      withPage(device, undefined, async (page) => {
        if (touch) await page.getByLabel("5 characters").tap();
        else {
          await page.getByLabel("4 characters").focus();
          await page.keyboard.press("ArrowDown");
        }
        await press(page, "#make-btn");
        assert.equal(await page.locator("[role=gridcell]").count(), 25);
        assert.match(await gridDump(page), /^[A-Z]{5}\|([A-Z]_{4}\|){3}[A-Z]_{4}$/);
        assert.equal(Number((await memo(page)).split("\n").at(-1).match(/\d+/g).reduce((a, b) => +a + +b)), 16);
        await press(page, "#restart-btn");
        await page.getByLabel("4 characters").check();
        await press(page, "#make-btn");
        assert.equal(await page.locator("[role=gridcell]").count(), 16);
        await noViolations(page, "after switching");
      }));

    test("a list with no square, and no list at all", async () => {
      // Four letters make the card square; five, only "abcde", which
      // makes none.
      await withPage(device, `${kCardSquare} abcde`, async (page) => {
        await press(page, "#make-btn");
        assert.equal(await page.locator("#show-btn").isDisabled(), false);
        await page.getByLabel("5 characters").check();
        await press(page, "#make-btn");
        assert.equal(await closeMessage(page), "No square found, try again");
        assert.equal(await gridDump(page), "_____|_____|_____|_____|_____");
        assert.equal(await page.locator("#show-btn").isDisabled(), true);
        assert.equal(await tableDump(page), "A3/0 E2/0 R3/0 T1/0");
        assert.equal((await memo(page)).split("\n").at(-1), "3 As, 2 Es, 3 Rs, 1 T,");
      });
      await withPage(device, null, async (page) => {
        // The message has the focus, and gives it back to the puzzle.
        await page.locator("dialog[open]").waitFor();
        const focused = () => page.evaluate(() => document.activeElement.getAttribute("aria-label") ?? document.activeElement.textContent);
        assert.equal(await focused(), "OK");
        assert.equal(await closeMessage(page), "Dictionary file General.dic not found");
        assert.equal(await focused(), "row 2, column 2, empty");
        assert.deepEqual(await page.locator("#stats-grid th").allTextContents(), ["Letters -->", "Number to use:", "Used:"]);
      });
    });

    test("after one visit it plays offline", () =>
      withPage(device, undefined, async (page, { context }) => {
        await page.evaluate(() => navigator.serviceWorker.ready);
        await context.setOffline(true);
        await page.reload();
        await page.waitForSelector("html[data-ready]");
        assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
        assert.equal(await page.locator("dialog[open]").count(), 0);
        await press(page, "#make-btn");
        assert.match(await gridDump(page), /^[A-Z]{4}\|[A-Z]___\|/);
      }));
  });
}

// The browser's clock set to a day: Today's square is the native tool's for
// that day, its given word shown, the rest when the player gives up.
test("Today's square on the browser's date is the native tool's", () =>
  withPage("desktop", undefined, async (page) => {
    const tool = process.env.LEXIGRID_DIC_TOOL ?? join(repo, "build-web-tool/tools/lexigrid-dic");
    // Another day too, so that the square is seen to follow the clock.
    for (const [date, size] of [["2026-12-25", 4], ["2026-12-25", 5], ["2031-02-28", 5]]) {
      const [year, month, day] = date.split("-").map(Number);
      await page.clock.setFixedTime(new Date(year, month - 1, day, 12));  // noon, local time
      const native = execFileSync(tool, ["today", "--size", String(size), "--date", date, join(site, "General.dic")], { encoding: "utf8" });
      const words = native.trim().toUpperCase().split(" ");
      await page.getByLabel(`${size} characters`).check();
      await page.click("#today-btn");
      assert.match(await page.locator("#status").textContent(), new RegExp(`^Today's square, ${date}, (Easy|Medium|Hard)$`));
      const given = words.map((word, r) => (r === 0 ? word : word[0] + "_".repeat(size - 1)));
      assert.equal(await gridDump(page), given.join("|"), `${date}, size ${size}`);
      await page.click("#show-btn");
      assert.equal(await gridDump(page), words.join("|"), `${date}, size ${size}`);
    }
  }));

describe("the page's layout", () => {
  test("on a phone: stacked, nothing to press under 44 px, no sideways scroll", () =>
    withPage("phone", undefined, async (page) => {
      await page.getByLabel("5 characters").tap();
      await page.tap("#make-btn");
      const box = (selector) => page.locator(selector).boundingBox();
      const [grid, table, make, memo] = [await box("#lettergrid"), await box("#stats-grid"), await box("#make-btn"), await box("#memo")];
      assert.ok(grid.y + grid.height <= table.y && table.y + table.height <= make.y && make.y < memo.y);
      const small = await page.evaluate(() =>
        [...document.querySelectorAll("[role=gridcell], button:not([disabled]), #word-size label, #credit")]
          .map((e) => [e.id || e.textContent, e.getBoundingClientRect()])
          .filter(([, r]) => r.width > 0 && (r.width < 44 || r.height < 44))
          .map(([name, r]) => `${name} ${r.width}x${r.height}`),
      );
      assert.deepEqual(small, []);
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true);
    }));

  test("text at twice its size still shows every control, apart and in view", () =>
    withPage("desktop", kCardSquare, async (page, { context }) => {
      // The browser's own text size setting, doubled.
      const session = await context.newCDPSession(page);
      await session.send("Page.setFontSizes", { fontSizes: { standard: 32, fixed: 26 } });
      await page.click("#make-btn");
      const boxes = await page.evaluate(() =>
        ["#lettergrid", "#word-size", "#make-btn", "#restart-btn", "#show-btn", "#memo", "#stats-grid", "#credit"].map((s) => {
          const r = document.querySelector(s).getBoundingClientRect();
          return { s, left: r.left, top: r.top + scrollY, right: r.right, bottom: r.bottom + scrollY };
        }),
      );
      for (const a of boxes)
        for (const b of boxes)
          if (a !== b) assert.ok(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top, `${a.s} overlaps ${b.s}`);
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true);
      // The cells grow with the text (48 px at the usual size).
      assert.ok((await page.locator(".cell").first().evaluate((e) => e.getBoundingClientRect().height)) >= 96);
      await noViolations(page, "at twice the text size");
    }));

  test("dark colours where the system asks for them", () =>
    withPage("desktop", kCardSquare, async (page) => {
      const background = () => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
      assert.equal(await background(), "rgb(32, 33, 36)");
      await page.click("#make-btn");
      await noViolations(page, "dark");
    }, { colorScheme: "dark" }));

  test("the keyboard on a computer: arrows in the grid, Tab through the controls, Enter and Space press", () =>
    withPage("desktop", kCardSquare, async (page) => {
      // The focused control by its name: a cell's, a button's caption, a choice's label.
      const focused = () =>
        page.evaluate(() => {
          const e = document.activeElement;
          return e.getAttribute("aria-label") ?? e.labels?.[0]?.textContent ?? e.textContent;
        });
      // The first cell a letter can go into.
      assert.equal(await focused(), "row 2, column 2, empty");
      for (const key of ["ArrowUp", "ArrowLeft", "ArrowLeft", "ArrowDown", "ArrowRight", "ArrowRight", "ArrowUp", "ArrowDown", "ArrowLeft"]) await page.keyboard.press(key);
      assert.equal(await focused(), "row 2, column 2, empty");
      const walk = [];
      for (let i = 0; i < 6; ++i) {
        await page.keyboard.press("Tab");
        walk.push(await focused());
      }
      // "I give up", Check, Hint and Share result are no stops before the
      // first puzzle: they are disabled; the instructions are text to read,
      // and no stop either.
      assert.deepEqual(walk.slice(0, 5), ["4 characters", "New Puzzle", "Restart puzzle", "Today's square", "Statistics"]);
      assert.equal(await page.evaluate(() => document.activeElement.id), "credit");
      for (let i = 0; i < 4; ++i) await page.keyboard.press("Shift+Tab");
      await page.keyboard.press("Enter");
      assert.equal(await gridDump(page), "CARD|A___|R___|D___");
      await page.keyboard.press("Shift+Tab");
      await page.keyboard.press("Shift+Tab");
      assert.equal(await focused(), "row 2, column 2, empty");
      await page.keyboard.press("r");
      assert.equal(await gridDump(page), "CARD|AR__|R___|D___");
      for (let i = 0; i < 3; ++i) await page.keyboard.press("Tab");
      assert.equal(await focused(), "Restart puzzle");
      await page.keyboard.press("Space");
      assert.equal(await gridDump(page), "CARD|A___|R___|D___");
    }));
});

describe("the service worker", () => {
  test("a new build replaces the copies it keeps", async () => {
    const folder = mkdtempSync(join(tmpdir(), "lexigrid-web-"));
    cpSync(site, folder, { recursive: true });
    const served = await servePageFrom(folder);
    const { context, page } = await openPage(browser, served.url, "desktop");
    try {
      const kept = () => page.evaluate(() => caches.keys());
      const styleSeen = () => page.evaluate(async () => (await fetch("style.css")).text());
      // Ready is as soon as the worker activates; its clean-up of other
      // builds' copies must be over before the next build comes.
      await waitInPage(page, async () => (await navigator.serviceWorker.getRegistration())?.active?.state === "activated");
      const [first] = await kept();

      // What a rebuild changes: a file, and so the version in sw.js (and
      // their compressed copies, here left out).
      writeFileSync(join(folder, "style.css"), readFileSync(join(folder, "style.css"), "utf8") + "\n/* rebuilt */\n");
      const worker = join(folder, "sw.js");
      writeFileSync(worker, readFileSync(worker, "utf8").replace(first.replace("lexigrid-", ""), "0123456789abcdef"));
      for (const name of ["style.css.gz", "sw.js.gz"]) rmSync(join(folder, name));
      assert.equal(await page.locator("#update").isVisible(), false);
      assert.doesNotMatch(await styleSeen(), /rebuilt/); // the kept copy, until the new worker has it

      // The browser's check for a newer worker, when it comes: the new one
      // keeps the new files, and the old copies go.
      await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await waitInPage(page, async () => (await caches.keys()).join() === "lexigrid-0123456789abcdef");
      const keptStyle = await page.evaluate(async () =>
        (await (await caches.open("lexigrid-0123456789abcdef")).match("style.css"))?.text());
      assert.match(keptStyle, /rebuilt/, "the new worker keeps the new file");
      // The player is told, and the next reload has it.
      await page.locator("#update").waitFor({ state: "visible" });
      assert.match(await page.locator("#update").innerText(), /A new version of Lexigrid is ready/);
      await page.reload();
      await page.waitForSelector("html[data-ready]");
      assert.match(await styleSeen(), /rebuilt/, "the page is served the new file");
      assert.equal(await page.locator("#update").isVisible(), false);
    } finally {
      // A failure must not leave the server holding the test run open.
      await context.close();
      await served.close();
      rmSync(folder, { recursive: true, force: true });
    }
  });
});
