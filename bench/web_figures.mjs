// The page's figures, from the built page (scripts/web_build.sh first):
//   node bench/web_figures.mjs [SHOTS_FOLDER]
// in headless Chromium on loopback, served by web/serve.mjs as the tests
// serve it:
// - the bytes of a first visit on the wire, by file (as the server sends
//   them to Chromium: compressed, the service worker's copies included),
//   and of the meanings (General.def) fetched when a puzzle first ends;
// - the time from navigation to the page ready and to the first puzzle on
//   screen (New Puzzle pressed as soon as the page is ready, and the frame
//   that shows it painted), a first visit and one from the service
//   worker's copies, the median of several;
// - New Puzzle 5 x 5 in the page against the same code natively, in one run;
// - Lighthouse's scores where it runs (LEXIGRID_LIGHTHOUSE=0 leaves it out);
// and, given a folder, screenshots at a desktop and a phone size, light
// and dark.
import { execFile, execFileSync } from "node:child_process";
import { promisify } from "node:util";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { devices, servePage } from "../tests/web/browser.mjs";
import { rawChromium } from "../tests/web/engines.mjs";
import { repo, site } from "../tests/web/core_module.mjs";

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const chromiumPath = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const browser = await rawChromium.launch();
const figures = {};

// A tab of a fresh profile (no cache, no service worker) in `device`.
async function openPage(url, device, options = {}, init) {
  const context = await browser.newContext({ ...devices[device], isMobile: devices[device].hasTouch ?? false, ...options });
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  await page.goto(url);
  return { context, page };
}

// Run in the page before its scripts: once the page is ready, presses New
// Puzzle and notes when the frame that shows the puzzle has been painted
// (a task queued from that frame's animation callback runs after it).
function pressNewPuzzleWhenReady() {
  const pressed = () => {
    window.__readyMs = performance.now();
    document.getElementById("make-btn").click();
    const painted = () =>
      document.querySelector("#lettergrid .cell")?.textContent
        ? setTimeout(() => (window.__puzzleMs = performance.now()))
        : requestAnimationFrame(painted);
    requestAnimationFrame(painted);
  };
  // Before the page's HTML is read there is no root element to watch yet.
  new MutationObserver((_, observer) => {
    if (!document.documentElement?.hasAttribute("data-ready")) return;
    observer.disconnect();
    pressed();
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-ready"] });
}

const kb = (bytes) => +(bytes / 1024).toFixed(1);

console.error("first visit");
// A first visit: every byte the server sends until the service worker
// holds the page; then the meanings, as the page fetches them when a
// puzzle first ends (through the service worker, which keeps them).
{
  const sent = {};
  const requests = {};
  const served = await servePage(undefined, {
    onSent: (path, bytes) => {
      sent[path] = (sent[path] ?? 0) + bytes;
      requests[path] = (requests[path] ?? 0) + 1;
    },
  });
  const { context, page } = await openPage(served.url, "desktop");
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.waitForTimeout(1000);
  const visit = { ...sent };
  for (const key of Object.keys(sent)) delete sent[key];
  await page.evaluate(() => fetch("General.def").then((response) => response.arrayBuffer()));
  await page.waitForTimeout(200);
  figures.firstVisitKB = kb(Object.values(visit).reduce((a, b) => a + b, 0));
  figures.firstVisitFiles = Object.keys(visit).length;
  figures.firstVisitBytesByFile = Object.fromEntries(Object.entries(visit).sort((a, b) => b[1] - a[1]));
  figures.firstVisitRequestsByFile = requests;
  figures.meaningsKB = kb(sent["/General.def"] ?? 0);
  await context.close();
  await served.close();
}

console.error("timing");
// From navigation to a puzzle on screen: a first visit (a fresh profile),
// then a reload once the service worker holds the page.
{
  const served = await servePage();
  const cold = [], warm = [];
  const times = (page) =>
    page.waitForFunction(() => window.__puzzleMs !== undefined).then(() => page.evaluate(() => ({ ready: window.__readyMs, puzzle: window.__puzzleMs })));
  for (let i = 0; i < 11; ++i) {
    const { context, page } = await openPage(served.url, "desktop", {}, pressNewPuzzleWhenReady);
    cold.push(await times(page));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(300);
    await page.reload();
    warm.push(await times(page));
    await context.close();
  }
  const summary = (runs) => ({ readyMs: Math.round(median(runs.map((r) => r.ready))), puzzleMs: Math.round(median(runs.map((r) => r.puzzle))) });
  figures.firstVisit = summary(cold);
  figures.fromServiceWorker = summary(warm);
  await served.close();
}

console.error("new puzzle");
// New Puzzle 5 x 5: the same calls, seed and list in Chromium and natively.
{
  const [seed, count] = [7, 400];
  const served = await servePage();
  const { context, page } = await openPage(served.url, "desktop");
  const pageMicros = await page.evaluate(
    async ([seed, count]) => {
      const core = await LexigridCore();
      const game = new core.Game();
      game.loadList(new Uint8Array(await (await fetch("General.dic")).arrayBuffer()), "General.dic");
      game.seed(seed);
      const newPuzzle = game.act ? () => game.act("new5") : game.newPuzzle ? () => game.newPuzzle(5) : () => game.play("new5");
      // Warmed up first, as the browser compiles the hot code again once it
      // has run a while; then the median of five batches, one clock reading
      // for each (the page's clock is coarse).
      for (let i = 0; i < count; ++i) newPuzzle();
      const batches = [];
      for (let batch = 0; batch < 5; ++batch) {
        const start = performance.now();
        for (let i = 0; i < count; ++i) newPuzzle();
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
  const nativeMicros = Number(execFileSync(tool, [join(site, "General.dic"), "5", String(seed), String(count)], { encoding: "utf8" }));
  figures.newPuzzle5 = { pageMicros: +pageMicros.toFixed(1), nativeMicros: +nativeMicros.toFixed(1), ratio: +(pageMicros / nativeMicros).toFixed(2) };
}

console.error("shots");
// Screenshots: the page after New Puzzle and one letter.
const shots = process.argv[2];
if (shots) {
  mkdirSync(shots, { recursive: true });
  const served = await servePage("area card dart rear");
  for (const device of Object.keys(devices))
    for (const colorScheme of ["light", "dark"]) {
      const { context, page } = await openPage(served.url, device, { colorScheme });
      await page.waitForSelector("html[data-ready]");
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
  const { context, page } = await openPage(shipped.url, "phone");
  await page.waitForSelector("html[data-ready]");
  await page.getByLabel("5 characters").tap();
  await page.tap("#make-btn");
  await page.screenshot({ path: join(shots, "lexigrid-phone-5x5-light.png") });
  await context.close();
  await shipped.close();
}

await browser.close();

// Lighthouse on Debian's Chromium, where it runs. npx fetches the pinned
// release into npm's cache: it is no dependency of the page or its tests.
const machinePath = (process.env.PATH ?? "").split(":").filter((dir) => !dir.includes("build-node18")).join(":");
if (process.env.LEXIGRID_LIGHTHOUSE !== "0") {
  console.error("lighthouse");
  const served = await servePage();
  try {
    // Not a blocking call: this process serves the page it audits.
    const { stdout: out } = await promisify(execFile)(
      "npx",
      ["--yes", "lighthouse@12.8.2", served.url, "--quiet", "--output=json", "--only-categories=performance,accessibility,best-practices",
       "--chrome-flags=--headless=new --no-sandbox", "--form-factor=desktop", "--screenEmulation.disabled",
       "--throttling-method=provided"],
      // On the machine's own Node.js: the npm of scripts/node18.sh cannot
      // install a package outside a project.
      { encoding: "utf8", env: { ...process.env, PATH: machinePath, CHROME_PATH: chromiumPath }, maxBuffer: 64 << 20 },
    );
    const report = JSON.parse(out);
    figures.lighthouse = Object.fromEntries(Object.entries(report.categories).map(([k, v]) => [k, Math.round(v.score * 100)]));
  } catch (error) {
    figures.lighthouse = `did not run: ${String(error.message).split("\n")[0]}`;
  }
  await served.close();
}

console.log(JSON.stringify(figures, null, 2));
