// The page on the screens players have, by touch and at large text: every
// letter in view without scrolling, nothing to press under 44 px, nothing
// off the screen; the focus kept, erasing, and what a player sees while
// the core loads or when it cannot. LEXIGRID_SHOTS names a folder for a
// screenshot of each screen in each engine.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import {
  announced, axeViolations, count, gridDump, inEngines, isVisible, letterKey, openPage, refusals, removeCompressed, serveEditedPage, servePage,
  text, touchScreen, until,
} from "./browser.mjs";

const kCardSquare = "area card dart rear";
const shots = process.env.LEXIGRID_SHOTS;
if (shots) mkdirSync(shots, { recursive: true });

const screens = [
  // name, device, the browser's text size in px (16 is its usual)
  ["phone-390x844", touchScreen(390, 844), 16],
  ["phone-360x640", touchScreen(360, 640), 16],
  ["phone-320x568", touchScreen(320, 568), 16],
  ["phone-on-its-side-844x390", touchScreen(844, 390), 16],
  ["tablet-820x1180", touchScreen(820, 1180), 16],
  ["desktop-1280x800", { viewport: { width: 1280, height: 800 } }, 16],
  ["phone-390x844-text-200", touchScreen(390, 844), 32],
  ["desktop-1280x800-text-200", { viewport: { width: 1280, height: 800 } }, 32],
];

// What is wrong with the page as it shows now, scrolled to the top: a
// letter key out of view, a target under 44 x 44 px (where the page is laid
// out for a finger), anything past the screen's sides, a sideways scroll.
function faults(tab) {
  return tab.evaluate(() => {
    scrollTo(0, 0);
    const name = (e) => e.getAttribute("aria-label") ?? (e.id || e.textContent.trim());
    const found = [];
    for (const key of document.querySelectorAll("#stats-grid button")) {
      const r = key.getBoundingClientRect();
      if (r.top < 0 || r.bottom > innerHeight || r.left < 0 || r.right > innerWidth) found.push(`${name(key)} out of view at ${r.left},${r.top}`);
    }
    const forFingers = matchMedia("(max-width: 40rem), (pointer: coarse) and (hover: none), (max-height: 32rem) and (orientation: landscape)").matches;
    if (forFingers)
      for (const target of document.querySelectorAll("[role=gridcell], button:not([disabled]), #word-size label, #credit")) {
        const r = target.getBoundingClientRect();
        if (r.width > 0 && (r.width < 44 || r.height < 44)) found.push(`${name(target)} ${r.width}x${r.height}`);
      }
    for (const e of document.querySelectorAll("header, main *, footer *")) {
      const r = e.getBoundingClientRect();
      if (r.width > 0 && (r.left < 0 || r.right > innerWidth + 0.5)) found.push(`${name(e)} past the sides: ${r.left}..${r.right}`);
    }
    if (document.documentElement.scrollWidth > innerWidth) found.push(`sideways scroll: ${document.documentElement.scrollWidth}`);
    return found;
  });
}

inEngines("the page's screens", (browser, engine) => {
  async function withPage(device, list, play, textSize = 16) {
    const served = await servePage(list);
    const tab = await openPage(browser, served.url, device, { textSize });
    try {
      await play(tab);
      assert.deepEqual(tab.errors, []);
      assert.deepEqual(await refusals(tab), []);
    } finally {
      await tab.close();
      await served.close();
    }
  }

  describe("every screen", () => {
    for (const [name, device, textSize] of screens) {
      test(`${name}: a 5 x 5 puzzle's letters all in view, targets of 44 px, nothing off the screen`, () =>
        withPage(device, undefined, async (tab) => {
          // WebKitGTK takes its pointer from the X server's devices, which
          // have no touch screen here: it plays such a screen by the mouse.
          assert.equal(await tab.evaluate(() => matchMedia("(pointer: coarse)").matches), tab.touch);
          await tab.tap("#word-size label:last-of-type");
          await tab.tap("#make-btn");
          assert.equal(await count(tab, ".cell"), 25);
          assert.deepEqual(await faults(tab), []);
          assert.deepEqual(await axeViolations(tab), []);
          if (shots) await tab.screenshot(join(shots, `${engine}-${name}.png`));
          // After a letter too, and on the page turned (a phone) or at 4 x 4.
          await tab.tap("#word-size label:first-of-type");
          await tab.tap("#make-btn");
          assert.deepEqual(await faults(tab), []);
        }, textSize));
    }
  });

  test("a message on a tablet: its OK a target of 44 px, the message on the screen", () =>
    withPage(touchScreen(820, 1180), null, async (tab) => {
      await until(tab, "dialog[open]");
      const [ok, message] = await tab.evaluate(() => ["dialog[open] button", "dialog[open]"].map((s) => document.querySelector(s).getBoundingClientRect().toJSON()));
      if (tab.touch) assert.ok(ok.width >= 44 && ok.height >= 44, `${ok.width}x${ok.height}`);
      assert.ok(message.x >= 0 && message.x + message.width <= 820 && message.y >= 0 && message.y + message.height <= 1180);
    }));

  describe("playing by the on-screen letters and the keys", () => {
    test("the focus stays on a letter key after its letter, and Tab goes on from there", () =>
      withPage("desktop", kCardSquare, async (tab) => {
        await tab.click("#make-btn");
        const focusedKey = () => tab.evaluate(() => document.activeElement.dataset.key);
        await tab.evaluate((s) => document.querySelector(s).focus(), letterKey("R"));
        await tab.press("Enter");
        assert.equal(await gridDump(tab), "CARD|AR__|R___|D___");
        assert.equal(await focusedKey(), "R");
        await tab.press("Tab");
        assert.equal(await focusedKey(), "T");
        await tab.press(" ");
        assert.equal(await gridDump(tab), "CARD|ART_|RT__|D___"); // in the next empty cell
        assert.equal(await focusedKey(), "T");
      }));

    test("Backspace, Delete and the erase key empty the current cell as a space does", () =>
      withPage("desktop", kCardSquare, async (tab) => {
        await tab.click("#make-btn");
        const cell = "#lettergrid [role=row]:nth-child(2) > :nth-child(3)";
        for (const erase of ["Backspace", "Delete", "the erase key"]) {
          await tab.click(cell);
          await tab.press("e");
          assert.equal(await gridDump(tab), "CARD|A_E_|RE__|D___", erase);
          // The letter moved the current cell on; Delete empties the cell it
          // is pressed in, Backspace and the erase key take that letter back.
          if (erase === "Delete") await tab.click(cell);
          if (erase === "the erase key") await tab.click("#stats-grid button.erase");
          else await tab.press(erase);
          assert.equal(await gridDump(tab), "CARD|A___|R___|D___", erase);
          assert.equal(await announced(tab), "empty, row 2 column 3 and row 3 column 2; E 0 of 2", erase);
        }
        assert.equal(await tab.evaluate(() => document.querySelector("#stats-grid button.erase").getAttribute("aria-label")), "Erase");
      }));

    test("by touch: a new puzzle starts at its first empty cell, each letter moves on to the next, erase takes it back", () =>
      withPage("phone", kCardSquare, async (tab) => {
        await tab.tap("#make-btn");
        const current = () => tab.evaluate(() => document.querySelector("#lettergrid .current").getAttribute("aria-label"));
        assert.equal(await current(), "row 2, column 2, empty");
        await tab.tap(letterKey("R"));
        await tab.tap(letterKey("T"));
        assert.equal(await gridDump(tab), "CARD|ART_|RT__|D___");
        // A wrong letter: erase takes it back, not the empty cell moved on to.
        await tab.tap(letterKey("erase"));
        assert.equal(await gridDump(tab), "CARD|AR__|R___|D___");
        assert.equal(await current(), "row 2, column 3, empty");
        await tab.tap(letterKey("E"));
        assert.equal(await gridDump(tab), "CARD|ARE_|RE__|D___");
        assert.equal(await current(), "row 2, column 4, empty");
        await tab.tap("#lettergrid [role=row]:nth-child(2) > :nth-child(3)");
        await tab.tap(letterKey("erase"));
        assert.equal(await gridDump(tab), "CARD|AR__|R___|D___");
        assert.equal(await current(), "row 2, column 3, empty");
      }));
  });

  describe("while the core loads, and when it cannot", () => {
    const cut = (name) => (request, response, next) => (request.url.includes(name) ? request.socket.destroy() : next());
    const failures = [
      ["the core's WebAssembly missing", (folder) => rmSync(join(folder, "lexigrid-core.wasm"))],
      ["the connection lost while the WebAssembly comes", () => {}, cut("lexigrid-core.wasm")],
      ["the core's WebAssembly cut short", (folder) => {
        const wasm = join(folder, "lexigrid-core.wasm");
        writeFileSync(wasm, readFileSync(wasm).subarray(0, 40000));
      }],
      ["the core's JavaScript missing", (folder) => rmSync(join(folder, "lexigrid-core.js"))],
    ];
    for (const [what, edit, onRequest] of failures)
      test(`${what}: a message in plain HTML`, async () => {
        const served = await serveEditedPage((folder) => {
          edit(folder);
          removeCompressed(folder, "lexigrid-core.wasm", "lexigrid-core.js");
        }, { onRequest });
        const tab = await openPage(browser, served.url, "phone");
        try {
          await until(tab, "html[data-failed]");
          assert.match(await tab.evaluate(() => document.querySelector("#failure").innerText), /Lexigrid could not start/);
          assert.equal(await isVisible(tab, "#failure"), true);
          assert.equal(await isVisible(tab, "#loading"), false);
          assert.equal(await isVisible(tab, "main"), false);
        } finally {
          await tab.close();
          await served.close();
        }
      });

    test("a slow core: the loading line shows at once, the game once it has come", async () => {
      let release;
      const held = new Promise((done) => (release = done));
      const served = await servePage(undefined, {
        onRequest: (request, response, next) => (request.url.includes("lexigrid-core.wasm") ? held.then(next) : next()),
      });
      const tab = await openPage(browser, served.url, "desktop", {}, { wait: false });
      try {
        await until(tab, "#loading");
        assert.equal(await isVisible(tab, "#loading"), true);
        assert.equal(await text(tab, "#loading"), "Loading Lexigrid…");
        assert.equal(await isVisible(tab, "#make-btn"), false);
        release();
        await until(tab, "html[data-ready]");
        assert.equal(await isVisible(tab, "#loading"), false);
        assert.equal(await isVisible(tab, "#make-btn"), true);
      } finally {
        release();
        await tab.close();
        await served.close();
      }
    });
  });
});
