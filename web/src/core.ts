// The game's core, compiled to WebAssembly: lexigrid-core.js defines the
// loader LexigridCore (src/web/README.md describes the calls).

// What the game's state allows now.
export interface Possible {
  giveUp: boolean;
  undo: boolean;
  redo: boolean;
  help: boolean;
  share: boolean;
}

export interface GridCheck {
  rowsNotWords: number[];
  overused: { letter: string; placed: number; needed: number }[];
}

export interface TotalsRow {
  label: string;
  four: string;
  five: string;
}

export interface Outcome {
  messages: string[];
  beeps: number;
  // What a screen reader is to say of the change; "" for nothing.
  spoken: string;
  changed: boolean;
  // The instructions' new last line; "" for no change.
  summary: string;
  possible: Possible;
  found?: boolean;
  // What the player keeps changed.
  kept: boolean;
  // The game or what the player keeps changed: store it (Game.store).
  save: boolean;
  // A line about keeping the game, shown until the next replaces it ("" takes
  // it away); null leaves it as it is.
  notice: string | null;
  // The puzzle has just ended: its words' meanings are to be shown.
  ended: boolean;
  hinted: { col: number; row: number } | null;
  check: GridCheck | null;
  // The status line: today's square and the difficulty, then what Check found.
  status: string;
}

export interface Texts {
  title: string;
  makeButton: string;
  showButton: string;
  restartButton: string;
  undoButton: string;
  redoButton: string;
  wordSize: string;
  wordSizeItems: string[];
  statsLabels: string[];
  memoLines: string[];
  creditUrl: string;
  creditText: string;
  todaysSquare: string;
  check: string;
  hint: string;
  share: string;
  shareCopied: string;
  shareNotCopied: string;
  giveUpQuestion: string;
  giveUpConfirm: string;
  giveUpCancel: string;
  statistics: string;
  totalsSizes: string[];
  statisticsReset: string;
  resetStatisticsQuestion: string;
  reset: string;
  cancel: string;
}

// What the page found in its storage, for Game.resume, store and merge.
export const enum KeptKind {
  Missing = 0,
  Text = 1,
  TooLarge = 2,
  NotAFile = 3,
  Unreadable = 4,
}

// The requests that early_fetch.js made as the page began.
export interface EarlyFetches {
  list: Promise<Response>;
  wasm: Promise<Response>;
}

declare global {
  // eslint-disable-next-line no-var
  var LexigridCore: (options?: object) => Promise<Core>;
  // eslint-disable-next-line no-var
  var lexigridFetches: EarlyFetches | undefined;
}

// Rows of cell texts: rows[r][c] is the cell in column c, row r.
export type Rows = string[][];

export interface Game {
  loadList(bytes: Uint8Array, name: string): string;
  missingList(name: string): string;
  seed(seed: number): void;
  seedFromClock(): void;
  newPuzzle(size: number): Outcome;
  key(code: number, col: number, row: number): Outcome;
  restart(): Outcome;
  giveUp(): Outcome;
  undo(): Outcome;
  redo(): Outcome;
  openId(id: string): Outcome;
  play(move: string): Outcome | null;
  possible(): Possible;
  // All that the page shows, as after New Puzzle: for a restored game.
  everything(): Outcome;
  id(): string;
  gameText(): string;
  chooseSize(size: number): Outcome;
  chosenSize(): number;
  saveText(): string;
  restore(text: string): boolean;
  // At start: what the storage holds; the game played last comes back.
  resume(kind: KeptKind, text: string): Outcome;
  // Writes through `write` (which answers whether the storage took the text,
  // and never throws) after taking in what the storage holds now.
  store(kind: KeptKind, text: string, write: (text: string) => boolean): Outcome;
  // Another tab wrote the storage: take in its plays.
  merge(kind: KeptKind, text: string): Outcome;
  wordSize(): number;
  lettergrid(): Rows;
  statsGrid(): Rows;
  summaryLine(): string;
  solution(): string[];
  todayLocal(): Outcome;
  today(year: number, month: number, day: number): Outcome;
  check(): Outcome;
  hint(col: number, row: number): Outcome;
  todaysSquareLabel(): string;
  difficultyName(): string;
  // What opens the same puzzle goes last: `address` + "#" + its ID.
  shareResult(address: string): string;
  // The page out of sight or back; true when the game is to be saved again.
  setHidden(hidden: boolean): boolean;
  meanings(): string[];
  totalsRows(): TotalsRow[];
  resetStatistics(): Outcome;
  setFrequencies(text: string): boolean;
  setDefinitions(text: string): number;
  setSchedule(text: string): boolean;
  scheduleUnreachable(): void;
}

export interface Core {
  Game: new () => Game;
  texts(): Texts;
  spokenCell(col: number, row: number, text: string): string;
}

// Rejects when the core's script or its WebAssembly is missing or broken.
// `wasm` is the answer to the WebAssembly's request, made already.
export async function loadCore(wasm: Promise<Response>): Promise<Core> {
  if (typeof globalThis.LexigridCore !== "function") throw new Error("lexigrid-core.js did not load");
  return new Promise((resolve, reject) => {
    const instantiateWasm = (imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance) => void) => {
      wasm
        .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error(`lexigrid-core.wasm: ${response.status}`))))
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then(({ instance }) => receive(instance), reject);
      return {};
    };
    globalThis.LexigridCore({ instantiateWasm }).then(resolve, reject);
  });
}
