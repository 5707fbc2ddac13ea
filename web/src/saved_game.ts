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

  // `stored` gets the outcome of each store and of each merge of another
  // tab's: its notice, and the record that may have grown.
  constructor(
    private readonly game: Game,
    private readonly stored: (outcome: Outcome) => void,
  ) {}

  // What is kept, at start; from then on other tabs' writes are taken in.
  resume(): Outcome {
    const kept = read();
    const outcome = this.game.resume(kept.kind, kept.text);
    window.addEventListener("storage", (event) => {
      if (event.key === kKey) this.merge();
    });
    // Back from the browser's page cache, where no storage event came.
    window.addEventListener("pageshow", (event) => {
      if (event.persisted) this.merge();
    });
    // A store still waiting for its turn is made before the page goes.
    window.addEventListener("pagehide", () => this.storeNow());
    return outcome;
  }

  // Stores the game once this tab's turn comes; the moves made meanwhile go
  // with it.
  store(): void {
    if (this.waiting) return;
    this.waiting = true;
    const locks = navigator.locks;
    if (!locks) return this.storeNow();
    locks.request(kKey, () => this.storeNow()).catch(() => this.storeNow());
  }

  private storeNow(): void {
    if (!this.waiting) return;
    this.waiting = false;
    const kept = read();
    this.stored(this.game.store(kept.kind, kept.text, write));
  }

  // Another tab wrote: its plays taken in, nothing written in answer, so
  // that tabs never answer each other's writes.
  private merge(): void {
    const kept = read();
    this.stored(this.game.merge(kept.kind, kept.text));
  }
}
