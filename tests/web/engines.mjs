// The three browser engines behind one small interface, so that each test
// of the page is written once: Debian's Chromium through playwright-core,
// Debian's Firefox ESR through puppeteer-core over WebDriver BiDi, and
// WebKitGTK through Debian's WebKitWebDriver and selenium-webdriver, in a
// bare GTK window of its own (webkit_shell.py) on an X server of its own.
// None downloads a browser or a driver.
//
// An engine's launch() gives a browser whose open(url, device) gives a tab:
//   evaluate(fn, ...args)  fn run in the page (awaited when it returns a promise)
//   click(selector)        the mouse, on the element's middle
//   tap(selector)          a finger where the engine has touch, else the mouse
//   press(keys)            "a", "Enter", "Shift+Tab", "Control+z"
//   goto(url), reload()    and the page's start waited for
//   screenshot(path), url(), close()
//   errors                 what the page threw (and, in WebKit, logged as an error)
//   touch                  true where the tab's pointer is a finger
// A device is { viewport: { width, height }, deviceScaleFactor, hasTouch,
// textSize (the browser's text size in px, 16 its usual), colorScheme }.
import { execFileSync, spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { createRequire } from "node:module";
import { createServer } from "node:net";
import { join } from "node:path";
import { repo } from "./core_module.mjs";

const web = createRequire(join(repo, "web/package.json"));
const which = (name) => execFileSync("sh", ["-c", `command -v ${name} || true`], { encoding: "utf8" }).trim();

// Run in each new document before the page's scripts where the engine can
// (and added once the page is ready where it cannot): counts the beeps, each
// one oscillator started, and keeps what the page's policy refused.
export function watchPage() {
  if (window.__watched) return;
  window.__watched = true;
  window.__beeps = 0;
  window.__refused = [];
  const create = AudioContext.prototype.createOscillator;
  AudioContext.prototype.createOscillator = function () {
    window.__beeps += 1;
    return create.call(this);
  };
  document.addEventListener("securitypolicyviolation", (event) => window.__refused.push(`${event.violatedDirective} ${event.blockedURI}`));
}

// Until the page has started, or failed to.
async function untilStarted(tab) {
  const end = Date.now() + 15000;
  while (!(await tab.evaluate(() => document.documentElement.matches("[data-ready], [data-failed]")).catch(() => false))) {
    if (Date.now() > end) throw new Error("the page did not start within 15 s");
    await new Promise((done) => setTimeout(done, 50));
  }
  await tab.evaluate(watchPage);
}

// Shared by the three: what a tab does in terms of a few of its own calls.
class Tab {
  errors = [];
  constructor(engine, touch) {
    this.engine = engine;
    this.touch = touch;
  }
  async goto(url, { wait = true } = {}) {
    await this.navigate(url);
    if (wait) await untilStarted(this);
  }
  async reload() {
    await this.refresh();
    await untilStarted(this);
  }
  tap(selector) {
    return this.touch ? this.touchTap(selector) : this.click(selector);
  }
}

const keyParts = (keys) => (keys.length > 1 && keys.includes("+") ? keys.split("+") : [keys]);

// Chromium and Firefox: a page of Playwright's or of Puppeteer's, which
// answer these calls alike; a tab in its own context, closed with it.
class PageTab extends Tab {
  constructor(engine, context, page, touch) {
    super(engine, touch);
    this.context = context;
    this.page = page;
    page.on("pageerror", (error) => this.errors.push(error.message));
  }
  evaluate(fn, ...args) {
    return typeof fn === "string" ? this.page.evaluate(fn) : this.page.evaluate(`(${fn})(...${JSON.stringify(args)})`);
  }
  click(selector) {
    return this.page.click(selector);
  }
  touchTap(selector) {
    return this.page.tap(selector);
  }
  navigate(url) {
    return this.page.goto(url);
  }
  refresh() {
    return this.page.reload();
  }
  url() {
    return this.page.url();
  }
  screenshot(path) {
    return this.page.screenshot({ path });
  }
  close() {
    return this.context.close();
  }
}

// Chromium: each tab in a fresh context, with the device as Playwright has it.
class ChromiumTab extends PageTab {
  constructor(context, page, touch) {
    super("chromium", context, page, touch);
  }
  press(keys) {
    return this.page.keyboard.press(keys === " " ? "Space" : keys);
  }
}

// How many of a file's tests an engine runs at once.
const chromium = {
  name: "chromium",
  concurrency: 3,
  path: () => which("chromium"),
  async launch() {
    const browser = await web("playwright-core").chromium.launch({ executablePath: this.path() });
    return {
      version: browser.version(),
      async open(url, device = {}, { wait = true } = {}) {
        const { viewport, deviceScaleFactor, hasTouch = false, colorScheme, textSize } = device;
        const context = await browser.newContext({ viewport, deviceScaleFactor, hasTouch, isMobile: hasTouch, colorScheme });
        await context.addInitScript(watchPage);
        const page = await context.newPage();
        if (textSize) {
          const session = await context.newCDPSession(page);
          await session.send("Page.setFontSizes", { fontSizes: { standard: textSize, fixed: textSize } });
        }
        const tab = new ChromiumTab(context, page, hasTouch);
        await tab.goto(url, { wait });
        return tab;
      },
      close: () => browser.close(),
    };
  },
};

// Firefox: a browser for each kind of device (touch, text size and colours
// are its preferences), each tab in a fresh user context of it.
class FirefoxTab extends PageTab {
  constructor(context, page, touch) {
    super("firefox", context, page, touch);
  }
  async press(keys) {
    const parts = keyParts(keys).map((key) => (key === "Space" ? " " : key));
    const key = parts.pop();
    for (const modifier of parts) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    for (const modifier of parts.reverse()) await this.page.keyboard.up(modifier);
  }
}

const firefox = {
  name: "firefox",
  // One at a time: only the front tab of a window has the keyboard's focus.
  concurrency: 1,
  path: () => which("firefox-esr") || which("firefox"),
  async launch() {
    const puppeteer = web("puppeteer-core");
    const browsers = new Map();
    const browserFor = ({ hasTouch = false, textSize = 16, colorScheme = "light" }) => {
      const key = `${hasTouch}/${textSize}/${colorScheme}`;
      if (!browsers.has(key))
        browsers.set(
          key,
          puppeteer.launch({
            browser: "firefox",
            executablePath: this.path(),
            headless: true,
            extraPrefsFirefox: {
              // 1: a coarse pointer that cannot hover; 6: a fine one that can.
              "ui.primaryPointerCapabilities": hasTouch ? 1 : 6,
              "ui.allPointerCapabilities": hasTouch ? 1 : 6,
              "font.size.variable.x-western": textSize,
              "font.size.monospace.x-western": Math.round((textSize * 13) / 16),
              // 0: dark, 1: light.
              "layout.css.prefers-color-scheme.content-override": colorScheme === "dark" ? 0 : 1,
            },
          }),
        );
      return browsers.get(key);
    };
    const first = await browserFor({});
    return {
      version: await first.version(),
      async open(url, device = {}, { wait = true } = {}) {
        const { viewport = { width: 1280, height: 720 }, deviceScaleFactor = 1, hasTouch = false } = device;
        const context = await (await browserFor(device)).createBrowserContext();
        const page = await context.newPage();
        await page.setViewport({ ...viewport, deviceScaleFactor, hasTouch });
        await page.evaluateOnNewDocument(watchPage);
        const tab = new FirefoxTab(context, page, hasTouch);
        await tab.goto(url, { wait });
        return tab;
      },
      async close() {
        for (const browser of browsers.values()) await (await browser).close();
      },
    };
  },
};

// A port that was free a moment ago.
function freePort() {
  return new Promise((done, fail) => {
    const probe = createServer().on("error", fail);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => done(port));
    });
  });
}

// Xvfb on a display it picks itself (-displayfd), so that test files side by
// side never take the same one.
function startX() {
  const x = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset"], {
    stdio: ["ignore", "ignore", "ignore", "pipe"],
  });
  return new Promise((done, fail) => {
    let text = "";
    x.stdio[3].on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) done({ display: `:${text.trim()}`, stop: () => x.kill() });
    });
    x.on("exit", (code) => fail(new Error(`Xvfb ended (${code})`)));
  });
}

// WebKit: one driver for the test file, one session (one window of its own,
// with fresh storage) for each tab, one at a time, as WebKitWebDriver allows.
class WebKitTab extends Tab {
  constructor(driver, keys, consoleFile) {
    super("webkit", false);
    this.driver = driver;
    this.keys = keys;
    this.consoleFile = consoleFile;
  }
  // What the page's console said: "URL:LINE:COLUMN: CONSOLE LEVEL TEXT".
  consoleLines() {
    const said = existsSync(this.consoleFile) ? readFileSync(this.consoleFile, "utf8") : "";
    return said.split("\n").filter((line) => /(^| )CONSOLE [A-Z]+ /.test(line));
  }
  get errors() {
    return this.consoleLines().filter((line) => /(^| )CONSOLE( [A-Z]+)? ERROR /.test(line));
  }
  set errors(_) {}
  evaluate(fn, ...args) {
    if (typeof fn === "string") return this.driver.executeScript(fn);
    return this.driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
  }
  async element(selector) {
    return this.driver.findElement(this.keys.By.css(selector));
  }
  async click(selector) {
    await this.evaluate((s) => document.querySelector(s).scrollIntoView({ block: "center" }), selector);
    await this.driver.actions().move({ origin: await this.element(selector) }).press().release().perform();
  }
  touchTap(selector) {
    return this.click(selector);
  }
  async press(keys) {
    const { Key } = this.keys;
    const names = {
      Enter: Key.ENTER, Tab: Key.TAB, Space: " ", Backspace: Key.BACK_SPACE, Delete: Key.DELETE, Escape: Key.ESCAPE,
      ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
      Shift: Key.SHIFT, Control: Key.CONTROL, Alt: Key.ALT,
    };
    const parts = keyParts(keys).map((key) => names[key] ?? key);
    const key = parts.pop();
    let actions = this.driver.actions();
    for (const modifier of parts) actions = actions.keyDown(modifier);
    actions = actions.keyDown(key).keyUp(key);
    for (const modifier of parts.reverse()) actions = actions.keyUp(modifier);
    await actions.perform();
  }
  navigate(url) {
    return this.driver.get(url);
  }
  refresh() {
    return this.driver.navigate().refresh();
  }
  url() {
    return this.driver.getCurrentUrl();
  }
  async screenshot(path) {
    writeFileSync(path, Buffer.from(await this.driver.takeScreenshot(), "base64"));
  }
  close() {
    return this.driver.quit();
  }
}

const webkit = {
  name: "webkit",
  concurrency: 1,
  path: () => which("WebKitWebDriver"),
  async launch() {
    const selenium = web("selenium-webdriver");
    const x = await startX();
    const port = await freePort();
    const logs = mkdtempSync(join(tmpdir(), "lexigrid-webkit-"));
    const driverProcess = spawn(this.path(), [`--port=${port}`], { env: { ...process.env, DISPLAY: x.display }, stdio: "ignore" });
    let sessions = 0;
    const server = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; ++tries) {
      const ready = await fetch(`${server}/status`).then((r) => r.ok, () => false);
      if (ready) break;
      if (tries > 100) throw new Error("WebKitWebDriver did not start");
      await new Promise((done) => setTimeout(done, 50));
    }
    let current;
    const shell = join(repo, "tests/web/webkit_shell.py");
    return {
      // The shell gives WebKitGTK's version as its own.
      version: "WebKitGTK",
      async open(url, device = {}, { wait = true } = {}) {
        await current?.close().catch(() => undefined);
        const { viewport = { width: 1280, height: 720 }, textSize = 16, colorScheme = "light" } = device;
        const consoleFile = join(logs, `${++sessions}.log`);
        const args = [`--text-size=${textSize}`, `--console=${consoleFile}`, `--home=${join(logs, String(sessions))}`, ...(colorScheme === "dark" ? ["--dark"] : [])];
        const driver = await new selenium.Builder()
          .usingServer(server)
          .withCapabilities({ browserName: "webkit_shell", "webkitgtk:browserOptions": { binary: shell, args } })
          .build();
        this.version = `WebKitGTK ${(await driver.getCapabilities()).get("browserVersion")}`;
        await driver.manage().window().setRect({ x: 0, y: 0, ...viewport });
        const tab = new WebKitTab(driver, selenium, consoleFile);
        current = tab;
        await tab.goto(url, { wait });
        return tab;
      },
      async close() {
        await current?.close().catch(() => undefined);
        driverProcess.kill();
        x.stop();
        // The shell's web processes may still be writing their caches as they
        // go, on a busy machine for seconds more: a folder they keep filling
        // is left in the temporary folder, not counted as a failed test.
        try {
          rmSync(logs, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
        } catch (error) {
          if (error.code !== "ENOTEMPTY") throw error;
          console.error(`WebKit's test profile ${logs} is left: its web processes were still writing into it`);
        }
      },
    };
  },
};

export const allEngines = [chromium, firefox, webkit];

// Debian's Chromium as playwright-core drives it, with nothing in between.
export const rawChromium = {
  launch: () => web("playwright-core").chromium.launch({ executablePath: chromium.path() }),
};

// The engines to test in: $LEXIGRID_ENGINES ("chromium firefox webkit" when
// unset).
export function engines() {
  const asked = (process.env.LEXIGRID_ENGINES ?? "chromium firefox webkit").split(/[\s,]+/).filter(Boolean);
  return allEngines.filter((engine) => asked.includes(engine.name));
}
