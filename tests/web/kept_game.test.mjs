// The page keeps its game: reloaded, it shows the same grid and history;
// Undo and Redo as buttons; the puzzle's ID in the address, and an address
// with an ID (made by the native tool) opens that square. In each engine.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { cell, gridDump, inEngines, isDisabled, openPage, servePage, waitInPage } from "./browser.mjs";
import { repo, site } from "./core_module.mjs";

const hash = async (tab) => new URL(await tab.url()).hash;

inEngines("the kept game", (browser) => {
  async function withPage(list, play) {
    const served = await servePage(list);
    const tab = await openPage(browser, served.url, "desktop");
    try {
      await play(tab, served.url);
      assert.deepEqual(tab.errors, []);
    } finally {
      await tab.close();
      await served.close();
    }
  }

  test("reloaded, the page shows the same grid, its history and its ID", async () => {
    await withPage("area card dart rear", async (tab) => {
      await tab.click("#make-btn");
      await tab.click(cell(1, 1));
      await tab.press("r");
      await tab.click(cell(2, 1));
      await tab.press("e");
      await tab.click("#undo-btn");
      assert.equal(await gridDump(tab), "CARD|AR__|R___|D___");
      const id = await hash(tab);
      assert.match(id, /^#4-\d+-[0-9a-f]{8}$/);

      await tab.reload();
      assert.equal(await gridDump(tab), "CARD|AR__|R___|D___");
      assert.equal(await hash(tab), id);
      await tab.click("#redo-btn");
      assert.equal(await gridDump(tab), "CARD|ARE_|RE__|D___");
      // Undo pressed by its key until it turns disabled: the focus goes to
      // the puzzle, not to the page's body.
      await tab.evaluate(() => document.querySelector("#undo-btn").focus());
      await tab.press("Enter");
      await tab.press("Enter");
      assert.equal(await gridDump(tab), "CARD|A___|R___|D___");
      assert.equal(await isDisabled(tab, "#undo-btn"), true);
      assert.equal(await tab.evaluate(() => document.activeElement.getAttribute("role")), "gridcell");
      await tab.press("Control+y");
      assert.equal(await gridDump(tab), "CARD|AR__|R___|D___");
      await tab.press("Control+z");

      // Damaged storage gives a fresh game, no error. It is damaged while no
      // game is open: a page that finds the storage changed as it goes
      // writes back what it holds.
      const address = (await tab.url()).split("#")[0];
      await tab.goto(new URL("icons/lexigrid.svg", address).href, { wait: false });
      await tab.evaluate(() => localStorage.setItem("lexigrid-game", "lexigrid-game 1\ngarbage"));
      await tab.goto(address);
      assert.equal(await gridDump(tab), "____|____|____|____");
      assert.equal(await isDisabled(tab, "#show-btn"), true);
    });
  });

  test("left for another page and back, each move is kept as it is made", async () => {
    await withPage("area card dart rear", async (tab, url) => {
      await tab.click("#make-btn");
      await tab.click(cell(1, 1));
      await tab.press("r");
      await tab.goto(new URL("icons/lexigrid.svg", url).href, { wait: false });
      await tab.goto(url);
      await tab.click(cell(2, 1));
      await tab.press("e");
      // Stored while the page stays open, not only when it is left.
      await waitInPage(tab, () => /\be@2,1\b/.test(localStorage.getItem("lexigrid-game") ?? ""), { timeout: 5000 });
    });
  });

  test("an address with an ID made by the native tool opens its square", async () => {
    const tool = process.env.LEXIGRID_DIC_TOOL ?? join(repo, "build-web-tool/tools/lexigrid-dic");
    const list = join(site, "General.dic");
    const line = execFileSync(tool, ["square", "--seed", "5", "--size", "5", list], { encoding: "utf8" }).trim();
    const id = line.split(" ").at(-1);
    const served = await servePage();
    const tab = await openPage(browser, `${served.url}#${id}`, "desktop");
    try {
      const rows = line.split(" ").slice(0, 5);
      const expected = rows.map((word, r) => (r === 0 ? word.toUpperCase() : word[0].toUpperCase() + "____")).join("|");
      assert.equal(await gridDump(tab), expected);
      assert.equal(await hash(tab), "#" + id);
      assert.deepEqual(tab.errors, []);
    } finally {
      await tab.close();
      await served.close();
    }
  });
});
