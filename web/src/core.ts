// The game's core, compiled to WebAssembly: lexigrid-core.js defines the
// loader LexigridCore (src/web/README.md describes the calls).

export interface CellAt {
  col: number;
  row: number;
}

// A message as the game says it (a lone carriage return breaks its line),
// and the lines to show.
export interface Message {
  text: string;
  lines: string[];
}

// What Check marks: puzzle rows (from 0) that are no words, and the
// letters table's columns (1 the first letter's) of letters placed too
// often; none clears the marks.
export interface Marks {
  rows: number[];
  letterColumns: number[];
}

export interface TotalsRow {
  label: string;
  four: string;
  five: string;
}

// All that the page shows and says after an action.
export interface Outcome {
  // The game changed (the grids are drawn anew), its size too.
  changed: boolean;
  resized: boolean;
  // A puzzle was put on the board.
  found: boolean;
  // The word size chosen now, 4 or 5.
  chosenSize: number;
  // The puzzle's cells and the letters table's columns that changed.
  cells: CellAt[];
  letterColumns: number[];
  messages: Message[];
  beeps: number;
  // What a screen reader is told: the change in the window's words, and
  // what the words mean once the puzzle has ended; "" for nothing.
  said: string;
  // The status line: today's square and the difficulty, then what Check found.
  status: string;
  // The instructions' new last line; "" for no change.
  summary: string;
  // The words with what they mean, when they changed (none hides them).
  meanings: string[] | null;
  marks: Marks;
  // Where the current cell goes, when it moves.
  current: CellAt | null;
  // Each action's name (ActionInfo.name): whether it can be done now.
  possible: Record<string, boolean>;
  // The game or what the player keeps changed: store it (Game.store).
  save: boolean;
  // A line about keeping the game, shown until the next replaces it ("" takes
  // it away); null leaves it as it is.
  notice: string | null;
  // The puzzle has just ended.
  ended: boolean;
}

// An action the page offers as a control, in the window's menu order.
export interface ActionInfo {
  // The move word ("new", "giveup", "hint", ...), or the name of an action
  // the page does itself ("share"): a button's data-move.
  name: string;
  caption: string;
  // The letter the window's menu marks, "" for none.
  accessKey: string;
  menu: string;
  separatorBefore: boolean;
  // The move takes the current cell: act(name + "@" + col + "," + row).
  atCell: boolean;
  // act(name) does it; otherwise the page does it itself.
  move: boolean;
}

export interface Texts {
  title: string;
  wordSize: string;
  wordSizeItems: string[];
  memoParagraphs: string[];
  creditUrl: string;
  creditText: string;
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
  // The word list from its bytes, or none: the outcome's messages say what
  // went wrong.
  loadList(bytes: Uint8Array, name: string): Outcome;
  missingList(name: string): Outcome;
  seed(seed: number): void;
  seedFromClock(): void;
  // One move in the game's notation ("new", "r@1,1", "hint@2,1", "open:ID").
  act(move: string): Outcome;
  // A typed character (any code point) with the current cell at (col, row).
  key(code: number, col: number, row: number): Outcome;
  // All that the page shows: for drawing at start.
  everything(): Outcome;
  lettergrid(): Rows;
  statsGrid(): Rows;
  // The player may type into this cell now.
  mayFill(col: number, row: number): boolean;
  setAdvanceAfterLetter(on: boolean): void;
  id(): string;
  gameText(): string;
  saveText(): string;
  restore(text: string): boolean;
  // At start: what the storage holds; the game played last comes back.
  resume(kind: KeptKind, text: string): Outcome;
  // Writes through `write` (which answers whether the storage took the text,
  // and never throws) after taking in what the storage holds now.
  store(kind: KeptKind, text: string, write: (text: string) => boolean): Outcome;
  // Another tab wrote the storage: take in its plays.
  merge(kind: KeptKind, text: string): Outcome;
  // What opens the same puzzle goes last: `address` + "#" + its ID.
  shareResult(address: string): string;
  totalsRows(): TotalsRow[];
  setFrequencies(text: string): boolean;
  setDefinitions(text: string): number;
  setSchedule(text: string): boolean;
  scheduleUnreachable(): void;
  // The square built last, row by row.
  solution(): string[];
}

export interface Core {
  Game: new () => Game;
  texts(): Texts;
  actions(): ActionInfo[];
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
