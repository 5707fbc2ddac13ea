// The page on the screens players have, by touch and at large text: every
// letter in view without scrolling, nothing to press under 44 px, nothing
// off the screen; the focus kept, erasing, and what a player sees while
// the core loads or when it cannot. LEXIGRID_SHOTS names a folder for a
// screenshot of each screen.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { axeViolations, devices, gridDump, launch, openPage, refusals, serveEditedPage, servePage } from "./browser.mjs";

const kCardSquare = "area card dart rear";
const shots = process.env.LEXIGRID_SHOTS;

let browser;
before(async () => {
  browser = await launch();
  if (shots) mkdirSync(shots, { recursive: true });
});
after(() => browser.close());

const touchScreen = (width, height) => ({ viewport: { width, height }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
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

async function withPage(device, list, play, textSize = 16) {
  const served = await servePage(list);
  const { context, page, errors } = await openPage(browser, served.url, device);
  try {
    if (textSize !== 16) {
      const session = await context.newCDPSession(page);
      await session.send("Page.setFontSizes", { fontSizes: { standard: textSize, fixed: textSize } });
    }
    await play(page);
    assert.deepEqual(errors, []);
    assert.deepEqual(await refusals(page), []);
  } finally {
    await context.close();
    await served.close();
  }
}

// What is wrong with the page as it shows now, scrolled to the top: a
// letter key out of view, a target under 44 x 44 px (on a touch screen),
// anything past the screen's sides, a sideways scroll.
function faults(page, touch) {
  return page.evaluate((touch) => {
    scrollTo(0, 0);
    const name = (e) => e.getAttribute("aria-label") ?? (e.id || e.textContent.trim());
    const found = [];
    for (const key of document.querySelectorAll("#stats-grid button")) {
      const r = key.getBoundingClientRect();
      if (r.top < 0 || r.bottom > innerHeight || r.left < 0 || r.right > innerWidth) found.push(`${name(key)} out of view at ${r.left},${r.top}`);
    }
    if (touch)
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
  }, touch);
}

describe("every screen", () => {
  for (const [name, device, textSize] of screens) {
    const touch = device.hasTouch === true;
    test(`${name}: a 5 x 5 puzzle's letters all in view, targets of 44 px, nothing off the screen`, () =>
      withPage(device, undefined, async (page) => {
        assert.equal(await page.evaluate(() => matchMedia("(pointer: coarse)").matches), touch);
        const press = (selector) => (touch ? page.tap(selector) : page.click(selector));
        await press("#word-size label:last-of-type");
        await press("#make-btn");
        assert.equal(await page.locator(".cell").count(), 25);
        assert.deepEqual(await faults(page, touch), []);
        assert.deepEqual(await axeViolations(page), []);
        if (shots) await page.screenshot({ path: join(shots, `${name}.png`) });
        // After a letter too, and on the page turned (a phone) or at 4 x 4.
        await press("#word-size label:first-of-type");
        await press("#make-btn");
        assert.deepEqual(await faults(page, touch), []);
      }, textSize));
  }
});

test("a message on a tablet: its OK a target of 44 px, the message on the screen", () =>
  withPage(touchScreen(820, 1180), null, async (page) => {
    const ok = await page.locator("dialog[open] button").boundingBox();
    assert.ok(ok.width >= 44 && ok.height >= 44, `${ok.width}x${ok.height}`);
    const message = await page.locator("dialog[open]").boundingBox();
    assert.ok(message.x >= 0 && message.x + message.width <= 820 && message.y >= 0 && message.y + message.height <= 1180);
  }));

describe("playing by the on-screen letters and the keys", () => {
  test("the focus stays on a letter key after its letter, and Tab goes on from there", () =>
    withPage("desktop", kCardSquare, async (page) => {
      await page.click("#make-btn");
      const key = (letter) => page.locator(`#stats-grid button[data-key="${letter}"]`);
      await key("R").focus();
      await page.keyboard.press("Enter");
      assert.equal(await gridDump(page), "CARD|AR__|R___|D___");
      assert.equal(await page.evaluate(() => document.activeElement.dataset.key), "R");
      await page.keyboard.press("Tab");
      assert.equal(await page.evaluate(() => document.activeElement.dataset.key), "T");
      await page.keyboard.press("Space");
      assert.equal(await gridDump(page), "CARD|AT__|R___|D___");
      assert.equal(await page.evaluate(() => document.activeElement.dataset.key), "T");
    }));

  test("Backspace, Delete and the erase key empty the current cell as a space does", () =>
    withPage("desktop", kCardSquare, async (page) => {
      await page.click("#make-btn");
      const cell = page.locator("#lettergrid [role=row]:nth-child(2) > :nth-child(3)");
      for (const erase of ["Backspace", "Delete", "the erase key"]) {
        await cell.click();
        await page.keyboard.press("e");
        assert.equal(await gridDump(page), "CARD|A_E_|RE__|D___", erase);
        if (erase === "the erase key") await page.click("#stats-grid button.erase");
        else await page.keyboard.press(erase);
        assert.equal(await gridDump(page), "CARD|A___|R___|D___", erase);
        assert.equal(await page.locator("#announcer").textContent(), "empty, row 2 column 3 and row 3 column 2; E 0 of 2", erase);
      }
      assert.equal(await page.locator("#stats-grid button.erase").getAttribute("aria-label"), "Erase");
    }));

  test("by touch: a new puzzle starts at its first empty cell, each letter moves on to the next, erase empties", () =>
    withPage("phone", kCardSquare, async (page) => {
      await page.tap("#make-btn");
      const current = () => page.locator("#lettergrid .current").getAttribute("aria-label");
      assert.equal(await current(), "row 2, column 2, empty");
      const tapKey = (key) => page.tap(`#stats-grid button[data-key="${key}"]`);
      await tapKey("R");
      await tapKey("E");
      assert.equal(await gridDump(page), "CARD|ARE_|RE__|D___");
      assert.equal(await current(), "row 2, column 4, empty");
      await page.tap("#lettergrid [role=row]:nth-child(2) > :nth-child(3)");
      await tapKey("erase");
      assert.equal(await gridDump(page), "CARD|AR__|R___|D___");
      assert.equal(await current(), "row 2, column 3, empty");
    }));
});

describe("while the core loads, and when it cannot", () => {
  const failures = [
    ["the core's WebAssembly missing", (folder) => rmSync(join(folder, "lexigrid-core.wasm"))],
    ["the connection lost while the WebAssembly comes", () => {}, (route) => route.abort("connectionreset")],
    ["the core's WebAssembly cut short", (folder) => {
      const wasm = join(folder, "lexigrid-core.wasm");
      writeFileSync(wasm, readFileSync(wasm).subarray(0, 40000));
    }],
    ["the core's JavaScript missing", (folder) => rmSync(join(folder, "lexigrid-core.js"))],
  ];
  for (const [what, edit, wasmRoute] of failures)
    test(`${what}: a message in plain HTML`, async () => {
      const served = await serveEditedPage((folder) => {
        edit(folder);
        for (const name of ["lexigrid-core.wasm.gz", "lexigrid-core.js.gz"]) rmSync(join(folder, name));
      });
      const context = await browser.newContext(devices.phone);
      const page = await context.newPage();
      try {
        if (wasmRoute) await page.route("**/lexigrid-core.wasm", wasmRoute);
        await page.goto(served.url);
        await page.locator("#failure").waitFor({ state: "visible" });
        assert.match(await page.locator("#failure").innerText(), /Lexigrid could not start/);
        assert.equal(await page.locator("#loading").isVisible(), false);
        assert.equal(await page.locator("main").isVisible(), false);
      } finally {
        await context.close();
        await served.close();
      }
    });

  test("a slow core: the loading line shows at once, the game once it has come", async () => {
    const served = await servePage();
    const context = await browser.newContext();
    const page = await context.newPage();
    try {
      let release;
      const held = new Promise((done) => (release = done));
      await page.route("**/lexigrid-core.wasm", async (route) => (await held, route.continue()));
      await page.goto(served.url);
      await page.locator("#loading").waitFor({ state: "visible" });
      assert.equal(await page.locator("#loading").innerText(), "Loading Lexigrid…");
      assert.equal(await page.locator("#make-btn").isVisible(), false);
      release();
      await page.waitForSelector("html[data-ready]");
      assert.equal(await page.locator("#loading").isVisible(), false);
      assert.equal(await page.locator("#make-btn").isVisible(), true);
    } finally {
      await context.close();
      await served.close();
    }
  });
});
