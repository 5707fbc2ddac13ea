// The page keeps its game: reloaded, it shows the same grid and history;
// Undo and Redo as buttons; the puzzle's ID in the address, and an address
// with an ID (made by the native tool) opens that square.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { gridDump, launch, openPage, servePage } from "./browser.mjs";
import { repo, site } from "./core_module.mjs";

let browser;
before(async () => (browser = await launch()));
after(() => browser.close());

const cell = (page, col, row) => page.locator(`#lettergrid [role=row]:nth-child(${row + 1}) > :nth-child(${col + 1})`);

async function withPage(list, play) {
  const served = await servePage(list);
  const opened = await openPage(browser, served.url, "desktop");
  try {
    await play(opened.page, served.url);
    assert.deepEqual(opened.errors, []);
  } finally {
    await opened.context.close();
    await served.close();
  }
}

test("reloaded, the page shows the same grid, its history and its ID", async () => {
  await withPage("area card dart rear", async (page) => {
    await page.click("#make-btn");
    await cell(page, 1, 1).click();
    await page.keyboard.press("r");
    await cell(page, 2, 1).click();
    await page.keyboard.press("e");
    await page.click("#undo-btn");
    assert.equal(await gridDump(page), "CARD|AR__|R___|D___");
    const id = new URL(page.url()).hash;
    assert.match(id, /^#4-\d+-[0-9a-f]{8}$/);

    await page.reload();
    await page.waitForSelector("html[data-ready]");
    assert.equal(await gridDump(page), "CARD|AR__|R___|D___");
    assert.equal(new URL(page.url()).hash, id);
    await page.click("#redo-btn");
    assert.equal(await gridDump(page), "CARD|ARE_|RE__|D___");
    await page.keyboard.press("Control+z");
    await page.keyboard.press("Control+z");
    assert.equal(await gridDump(page), "CARD|A___|R___|D___");
    assert.equal(await page.locator("#undo-btn").isDisabled(), true);

    // Damaged storage gives a fresh game, no error. It is damaged while no
    // game is open: a page that finds the storage changed as it goes
    // writes back what it holds.
    const address = page.url().split("#")[0];
    await page.goto(new URL("manifest.webmanifest", address).href);
    await page.evaluate(() => localStorage.setItem("lexigrid-game", "lexigrid-game 1\ngarbage"));
    await page.goto(address);
    await page.waitForSelector("html[data-ready]");
    assert.equal(await gridDump(page), "____|____|____|____");
    assert.equal(await page.locator("#show-btn").isDisabled(), true);
  });
});

test("an address with an ID made by the native tool opens its square", async () => {
  const tool = process.env.LEXIGRID_DIC_TOOL ?? join(repo, "build-web-tool/tools/lexigrid-dic");
  const list = join(site, "General.dic");
  const line = execFileSync(tool, ["square", "--seed", "5", "--size", "5", list], { encoding: "utf8" }).trim();
  const id = line.split(" ").at(-1);
  const served = await servePage();
  const opened = await openPage(browser, `${served.url}#${id}`, "desktop");
  try {
    const { page } = opened;
    const rows = line.split(" ").slice(0, 5);
    const expected = rows.map((word, r) => (r === 0 ? word.toUpperCase() : word[0].toUpperCase() + "____")).join("|");
    assert.equal(await gridDump(page), expected);
    assert.equal(new URL(page.url()).hash, "#" + id);
    assert.deepEqual(opened.errors, []);
  } finally {
    await opened.context.close();
    await served.close();
  }
});
