// Debian's Chromium through playwright-core (which downloads no browser of
// its own), on the built page served on a free port of 127.0.0.1.
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { repo, site } from "./core_module.mjs";

const web = createRequire(join(repo, "web/package.json"));
const { chromium } = web("playwright-core");
const { serve } = await import(join(repo, "web/serve.mjs"));
const axeSource = readFileSync(web.resolve("axe-core/axe.min.js"), "utf8");

export const chromiumPath = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();

export const devices = {
  desktop: { viewport: { width: 1024, height: 768 } },
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
};

export function launch() {
  return chromium.launch({ executablePath: chromiumPath });
}

// Serves the page in `folder`; `options` as web/serve.mjs takes them.
export async function servePageFrom(folder, options = {}) {
  const { server, url } = await serve(folder, options);
  return { url, close: () => new Promise((done) => (server.close(done), server.closeAllConnections())) };
}

// Serves a copy of the built page as `edit(folder)` leaves it, removed
// when the server closes.
export async function serveEditedPage(edit, options = {}) {
  const folder = mkdtempSync(join(tmpdir(), "lexigrid-site-"));
  cpSync(site, folder, { recursive: true });
  edit(folder);
  const served = await servePageFrom(folder, options);
  return { ...served, folder, close: () => served.close().finally(() => rmSync(folder, { recursive: true, force: true })) };
}

// Serves the built page, with `list` as its word list when given (null: none).
export function servePage(list, options = {}) {
  if (list === undefined) return servePageFrom(site, options);
  return serveEditedPage((folder) => {
    rmSync(join(folder, "General.dic.gz"));
    if (list === null) rmSync(join(folder, "General.dic"));
    else writeFileSync(join(folder, "General.dic"), list);
  }, options);
}

// Counts the beeps: each is one oscillator started.
function countBeeps() {
  window.__beeps = 0;
  const create = AudioContext.prototype.createOscillator;
  AudioContext.prototype.createOscillator = function () {
    window.__beeps += 1;
    return create.call(this);
  };
}

// Keeps what the page's Content-Security-Policy refused.
function keepRefusals() {
  window.__refused = [];
  document.addEventListener("securitypolicyviolation", (event) => window.__refused.push(`${event.violatedDirective} ${event.blockedURI}`));
}

export const refusals = (page) => page.evaluate(() => window.__refused);

export async function openPage(browser, url, device, options = {}) {
  const context = await browser.newContext({ ...(devices[device] ?? device), ...options });
  await context.addInitScript(countBeeps);
  await context.addInitScript(keepRefusals);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  return { context, page, errors };
}

// Waits until `predicate`, run in the page, resolves to a truthy value.
// Playwright's waitForFunction takes a promise itself for truthy, so an
// async predicate would not be waited for.
export async function waitInPage(page, predicate, { timeout = 10000 } = {}) {
  const end = Date.now() + timeout;
  while (!(await page.evaluate(predicate))) {
    if (Date.now() > end) throw new Error(`not so within ${timeout} ms: ${predicate}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

// axe-core's rules on the page as it stands: the violations, one line each.
export async function axeViolations(page) {
  // Evaluated, not added as a script: the page's policy refuses inline scripts.
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
  return violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

// The puzzle grid as the tests of the core write it: "CARD|A___|...".
export function gridDump(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll("#lettergrid [role=row]")]
      .map((row) => [...row.children].map((cell) => cell.textContent || "_").join(""))
      .join("|"),
  );
}

// The letters table's columns, of every group of its rows, the erase key left out.
export function tableDump(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll("#stats-grid tbody")]
      .flatMap((group) => {
        const [letters, needed, used] = [...group.rows].map((tr) => [...tr.cells].slice(1));
        return letters.map((cell, i) => (cell.querySelector(".erase") ? "" : `${cell.textContent}${needed[i].textContent}/${used[i].textContent}`));
      })
      .filter((column) => column !== "")
      .join(" "),
  );
}

export const announced = (page) => page.locator("#announcer").textContent();
