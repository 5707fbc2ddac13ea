// The built page served on a free port of 127.0.0.1 and opened in each
// engine of engines.mjs; what the tests read of it, through the tab's
// evaluate(), the same in every engine.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe } from "node:test";
import { repo, site } from "./core_module.mjs";
import { engines, rawChromium as chromium } from "./engines.mjs";

const web = createRequire(join(repo, "web/package.json"));
const { serve } = await import(join(repo, "web/serve.mjs"));
const axeSource = readFileSync(web.resolve("axe-core/axe.min.js"), "utf8");

export const devices = {
  desktop: { viewport: { width: 1024, height: 768 } },
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true },
};
export const touchScreen = (width, height) => ({ viewport: { width, height }, deviceScaleFactor: 2, hasTouch: true });

// `body(browser)` in a suite of each engine, the engines side by side, as
// many tests at once as the engine runs; browser() is the engine's browser,
// launched once for the suite.
export function inEngines(title, body) {
  describe(title, { concurrency: true }, () => {
    for (const engine of engines())
      describe(`in ${engine.name}`, { concurrency: engine.concurrency }, () => {
        let launched;
        before(async () => (launched = await engine.launch()));
        after(() => launched?.close());
        body(() => launched, engine.name);
      });
  });
}

// Serves the page in `folder`; `options` as web/serve.mjs takes them, and
// onRequest(request, response, next), which may answer a request itself
// (hold it, cut it) or hand it on with next().
export async function servePageFrom(folder, { onRequest, ...options } = {}) {
  const { server, url } = await serve(folder, options);
  if (onRequest) {
    const [handler] = server.listeners("request");
    server.removeAllListeners("request");
    server.on("request", (request, response) => onRequest(request, response, () => handler(request, response)));
  }
  let closed;
  const close = () => (closed ??= new Promise((done) => (server.close(done), server.closeAllConnections())));
  return { url, close };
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

// Removes the compressed copies the build wrote beside each of `names` in
// `folder` (the server would send them before the file).
export function removeCompressed(folder, ...names) {
  for (const name of names) for (const suffix of [".gz", ".br"]) rmSync(join(folder, name + suffix));
}

// Serves the built page, with `list` as its word list when given (null: none).
export function servePage(list, options = {}) {
  if (list === undefined) return servePageFrom(site, options);
  return serveEditedPage((folder) => {
    removeCompressed(folder, "General.dic");
    if (list === null) rmSync(join(folder, "General.dic"));
    else writeFileSync(join(folder, "General.dic"), list);
  }, options);
}

// Chromium itself, through playwright-core, for the tests that need what only
// it offers here: several tabs of one profile, and a clock to move.
export function launchChromium() {
  return chromium.launch();
}

// A tab on `url` in `device` (a name of `devices` or a device), with more of
// the device's settings in `options` (textSize, colorScheme).
// With { wait: false } in `how`, open() does not wait for the page's start.
export function openPage(browser, url, device, options = {}, how = {}) {
  return browser().open(url, { ...(devices[device] ?? device), ...options }, how);
}

export const refusals = (tab) => tab.evaluate(() => window.__refused);
export const beeps = (tab) => tab.evaluate(() => window.__beeps);

// Waits until `predicate`, run in the page, gives a truthy value.
export async function waitInPage(tab, predicate, { timeout = 10000, args = [] } = {}) {
  const end = Date.now() + timeout;
  while (!(await tab.evaluate(predicate, ...args))) {
    if (Date.now() > end) throw new Error(`not so within ${timeout} ms: ${predicate}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

// What the tests read of an element, by its selector.
export const text = (tab, selector) => tab.evaluate((s) => document.querySelector(s)?.textContent ?? null, selector);
export const texts = (tab, selector) => tab.evaluate((s) => [...document.querySelectorAll(s)].map((e) => e.textContent), selector);
export const count = (tab, selector) => tab.evaluate((s) => document.querySelectorAll(s).length, selector);
export const attribute = (tab, selector, name) => tab.evaluate((s, n) => document.querySelector(s).getAttribute(n), selector, name);
export const isDisabled = (tab, selector) => tab.evaluate((s) => document.querySelector(s).disabled, selector);
// Shown: laid out, and neither hidden nor in a hidden part.
export const isVisible = (tab, selector) =>
  tab.evaluate((s) => {
    const e = document.querySelector(s);
    return e !== null && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
  }, selector);
export const box = (tab, selector) =>
  tab.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    return { x: r.x, y: r.y + scrollY, width: r.width, height: r.height };
  }, selector);
// The focused element by its name: a cell's, a button's caption, a choice's label.
export const focused = (tab) =>
  tab.evaluate(() => {
    const e = document.activeElement;
    return e.getAttribute("aria-label") ?? e.labels?.[0]?.textContent ?? e.textContent;
  });
export const until = (tab, selector, timeout) => waitInPage(tab, (s) => document.querySelector(s) !== null, { timeout, args: [selector] });

// The cell at (col, row) of the puzzle, as a selector.
export const cell = (col, row) => `#lettergrid [role=row]:nth-child(${row + 1}) > :nth-child(${col + 1})`;
// The key of a letter (or "erase") in the letters table, as a selector.
export const letterKey = (letter) => `#stats-grid button[data-key="${letter}"]`;

// axe-core's rules on the page as it stands: the violations, one line each.
export async function axeViolations(tab) {
  // Evaluated, not added as a script: the page's policy refuses inline scripts.
  if (!(await tab.evaluate(() => "axe" in window))) await tab.evaluate(axeSource);
  return tab.evaluate(async () =>
    (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`),
  );
}

// The puzzle grid as the tests of the core write it: "CARD|A___|...".
export function gridDump(tab) {
  return tab.evaluate(() =>
    [...document.querySelectorAll("#lettergrid [role=row]")]
      .map((row) => [...row.children].map((cell) => cell.textContent || "_").join(""))
      .join("|"),
  );
}

// The letters table's columns, of every group of its rows, the erase key left out.
export function tableDump(tab) {
  return tab.evaluate(() =>
    [...document.querySelectorAll("#stats-grid tbody")]
      .flatMap((group) => {
        const [letters, needed, used] = [...group.rows].map((tr) => [...tr.cells].slice(1));
        return letters.map((cell, i) => (cell.querySelector(".erase") ? "" : `${cell.textContent}${needed[i].textContent}/${used[i].textContent}`));
      })
      .filter((column) => column !== "")
      .join(" "),
  );
}

export const announced = (tab) => text(tab, "#announcer");

// The open message's text, closed with its OK button.
export async function closeMessage(tab) {
  await until(tab, "dialog[open]");
  const message = await text(tab, "dialog[open] p");
  await tab.click("dialog[open] button");
  await waitInPage(tab, () => document.querySelector("dialog[open]") === null);
  return message;
}

// The page's clock stopped at noon, local time, of a day: Date and Date.now
// give that moment from here on (what the core reads the day from).
export function setDate(tab, year, month, day) {
  return tab.evaluate(
    (y, m, d) => {
      const Real = window.__realDate ?? (window.__realDate = Date);
      const now = new Real(y, m - 1, d, 12).getTime();
      window.Date = class extends Real {
        constructor(...args) {
          super(...(args.length === 0 ? [now] : args));
        }
        static now() {
          return now;
        }
      };
    },
    year, month, day,
  );
}
