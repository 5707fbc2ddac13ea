// The game kept between visits in the browser's localStorage: one record
// for every tab of the page. Each store reads what is kept just before it
// writes, and the core merges the two, so a tab never writes away another
// tab's plays; where the browser has Web Locks, stores of all tabs take
// turns. A write made without seeing another tab's (no locks, or a tab
// whose copy of the storage lagged) is mended by that tab's next store: the
// core's merge loses nothing, in any order.
import { KeptKind, type Game, type Outcome } from "./core.js";

const kKey = "lexigrid-game";

interface Kept {
  kind: KeptKind;
  text: string;
}

// A storage the browser refuses (turned off, or a private window's rules)
// throws at the first touch.
function read(): Kept {
  try {
    const text = localStorage.getItem(kKey);
    return text === null ? { kind: KeptKind.Missing, text: "" } : { kind: KeptKind.Text, text };
  } catch {
    return { kind: KeptKind.Unreadable, text: "" };
  }
}

// Whole or not at all: a full or refused storage keeps the old copy.
function write(text: string): boolean {
  try {
    localStorage.setItem(kKey, text);
    return true;
  } catch {
    return false;
  }
}

export class SavedGame {
  private waiting = false; // a store asked for and not yet made
  // What this tab last wrote (or found at start): another text there is
  // another tab's write, which may have missed this one's plays.
  private seen = "";
  private failed = false; // the last write was refused: the game is not kept
  private asked?: AbortController; // the lock asked for, not yet granted

  // `stored` gets the outcome of each store and of each merge of another
  // tab's: its notice, and the record that may have grown.
  constructor(
    private readonly game: Game,
    private readonly stored: (outcome: Outcome) => void,
  ) {}

  // What is kept, at start; from then on other tabs' writes are taken in.
  resume(): Outcome {
    const kept = read();
    this.seen = kept.text;
    const outcome = this.game.resume(kept.kind, kept.text);
    window.addEventListener("storage", (event) => {
      if (event.key === kKey) this.merge();
    });
    // Back from the browser's page cache, where no storage event came.
    window.addEventListener("pageshow", (event) => {
      if (event.persisted) this.merge();
    });
    // When the tab is left, a store still waiting for its turn is made, and
    // so is one after another tab's write (which may have missed this tab's
    // plays) or after a refused one, before the tab may go for good.
    const unkept = () => this.failed || read().text !== this.seen;
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden" && unkept()) this.store();
    });
    // A lock still asked for is given up first: Firefox may grant it to
    // the page kept in its history, which runs nothing and so would hold it
    // from this page's next visit.
    window.addEventListener("pagehide", () => {
      this.asked?.abort();
      this.waiting ||= unkept();
      this.storeNow();
    });
    return outcome;
  }

  // Stores the game once this tab's turn comes; the moves made meanwhile go
  // with it. A tab out of sight stores at once: it may be about to go, and
  // a lock granted to a page that has gone is never given back.
  store(): void {
    if (this.waiting) return;
    this.waiting = true;
    const locks = navigator.locks;
    if (!locks || document.visibilityState === "hidden") return this.storeNow();
    const asked = (this.asked = new AbortController());
    locks
      .request(kKey, { signal: asked.signal }, () => this.storeNow())
      .catch(() => this.storeNow())
      .finally(() => {
        if (this.asked === asked) this.asked = undefined;
      });
  }

  private storeNow(): void {
    if (!this.waiting) return;
    this.waiting = false;
    const kept = read();
    this.stored(
      this.game.store(kept.kind, kept.text, (text) => {
        const written = write(text);
        if (written) this.seen = text;
        this.failed = !written;
        return written;
      }),
    );
  }

  // Another tab wrote: its plays taken in, nothing written in answer, so
  // that tabs never answer each other's writes.
  private merge(): void {
    const kept = read();
    this.stored(this.game.merge(kept.kind, kept.text));
  }
}
