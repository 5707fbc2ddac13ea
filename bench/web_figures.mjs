// The page's figures, from the built page (scripts/web_build.sh first):
//   node bench/web_figures.mjs [SHOTS_FOLDER]
// bytes sent for a first visit (gzipped, as the server sends them, the
// service worker's copies included); time from navigation to the first
// puzzle on screen; New Puzzle 5 x 5 in the page against the same code
// natively, in one run; Lighthouse's scores where it runs; and, given a
// folder, screenshots at a desktop and a phone size, light and dark.
import { execFile, execFileSync } from "node:child_process";
import { promisify } from "node:util";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { chromiumPath, devices, launch, openPage, servePage } from "../tests/web/browser.mjs";
import { repo, site } from "../tests/web/core_module.mjs";

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const browser = await launch();
const figures = {};

console.error("first visit");
// A first visit: every byte the server sends until the service worker
// holds the page.
{
  const sent = {};
  const served = await servePage(undefined, { onSent: (path, bytes) => (sent[path] = (sent[path] ?? 0) + bytes) });
  const { context, page } = await openPage(browser, served.url, "desktop");
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(500);
  figures.firstVisitGzipBytes = Object.values(sent).reduce((a, b) => a + b, 0);
  figures.firstVisitByFile = sent;
  await context.close();
  await served.close();
}

console.error("timing");
// From navigation to a puzzle on screen: the page ready (core and list
// loaded), then New Puzzle pressed; a first visit and a visit from the
// service worker's copies.
{
  const served = await servePage();
  const cold = [], warm = [];
  for (let i = 0; i < 9; ++i) {
    const { context, page } = await openPage(browser, served.url, "desktop");
    const playable = async () => {
      await page.waitForSelector("html[data-ready]");
      const ready = await page.evaluate(() => performance.now());
      await page.click("#make-btn");
      await page.waitForFunction(() => document.querySelector("#lettergrid .cell").textContent !== "");
      return { ready, puzzle: await page.evaluate(() => performance.now()) };
    };
    cold.push(await playable());
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    warm.push(await playable());
    await context.close();
  }
  const summary = (runs) => ({ readyMs: median(runs.map((r) => r.ready)), puzzleMs: median(runs.map((r) => r.puzzle)) });
  figures.firstVisit = summary(cold);
  figures.fromServiceWorker = summary(warm);
  await served.close();
}

console.error("new puzzle");
// New Puzzle 5 x 5: the same calls, seed and list in Chromium and natively.
{
  const [seed, count] = [7, 400];
  const served = await servePage();
  const { context, page } = await openPage(browser, served.url, "desktop");
  const pageMicros = await page.evaluate(
    async ([seed, count]) => {
      const core = await LexigridCore();
      const game = new core.Game();
      game.loadList(new Uint8Array(await (await fetch("General.dic")).arrayBuffer()), "General.dic");
      game.seed(seed);
      // Warmed up first, as the browser compiles the hot code again once it
      // has run a while; then the median of five batches, one clock reading
      // for each (the page's clock is coarse).
      for (let i = 0; i < count; ++i) game.newPuzzle(5);
      const batches = [];
      for (let batch = 0; batch < 5; ++batch) {
        const start = performance.now();
        for (let i = 0; i < count; ++i) game.newPuzzle(5);
        batches.push(((performance.now() - start) * 1000) / count);
      }
      return batches.sort((a, b) => a - b)[2];
    },
    [seed, count],
  );
  await context.close();
  await served.close();
  const tool = join(repo, "build-web-bench/bench/new_puzzle_timing");
  execFileSync("sh", ["-c", `cmake -S . -B build-web-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEXIGRID_BUILD_APP=OFF -DLEXIGRID_BUILD_TESTS=OFF >/dev/null && cmake --build build-web-bench --target new_puzzle_timing >/dev/null`], { cwd: repo });
  const nativeMicros = Number(execFileSync(tool, [join(site, "General.dic"), "5", String(seed), String(count)], { encoding: "utf8" }).split(" ")[1]);
  figures.newPuzzle5 = { pageMicros: Math.round(pageMicros), nativeMicros: Math.round(nativeMicros), ratio: +(pageMicros / nativeMicros).toFixed(2) };
}

console.error("shots");
// Screenshots: the page after New Puzzle and one letter.
const shots = process.argv[2];
if (shots) {
  mkdirSync(shots, { recursive: true });
  const served = await servePage("area card dart rear");
  for (const device of Object.keys(devices))
    for (const colorScheme of ["light", "dark"]) {
      const { context, page } = await openPage(browser, served.url, device, { colorScheme });
      await page.click("#make-btn");
      await page.locator("#lettergrid [role=row]:nth-child(2) > :nth-child(3)").click();
      await page.keyboard.press("e");
      await page.screenshot({ path: join(shots, `lexigrid-${device}-${colorScheme}.png`), fullPage: true });
      await context.close();
    }
  await served.close();
  // A phone with a 5 x 5 puzzle of the shipped list, whose letters table
  // may be wider than the screen.
  const shipped = await servePage();
  const { context, page } = await openPage(browser, shipped.url, "phone");
  await page.getByLabel("5 characters").tap();
  await page.tap("#make-btn");
  await page.screenshot({ path: join(shots, "lexigrid-phone-5x5-light.png") });
  await context.close();
  await shipped.close();
}

await browser.close();

console.error("lighthouse");
// Lighthouse on Debian's Chromium, where it runs. npx fetches the pinned
// release into npm's cache: it is no dependency of the page or its tests.
{
  const served = await servePage();
  try {
    // Not a blocking call: this process serves the page it audits.
    const { stdout: out } = await promisify(execFile)(
      "npx",
      ["--yes", "lighthouse@12.8.2", served.url, "--quiet", "--output=json", "--only-categories=performance,accessibility,best-practices",
       "--chrome-flags=--headless=new --no-sandbox", "--form-factor=desktop", "--screenEmulation.disabled",
       "--throttling-method=provided"],
      { encoding: "utf8", env: { ...process.env, CHROME_PATH: chromiumPath }, maxBuffer: 64 << 20 },
    );
    const report = JSON.parse(out);
    figures.lighthouse = Object.fromEntries(Object.entries(report.categories).map(([k, v]) => [k, Math.round(v.score * 100)]));
  } catch (error) {
    figures.lighthouse = `did not run: ${String(error.message).split("\n")[0]}`;
  }
  await served.close();
}

console.log(JSON.stringify(figures, null, 2));
