import type { Rows } from "./core.js";
import { kBackspace, kDelete } from "./keys.js";

// The puzzle grid: one tab stop, the arrow keys and clicks move the current
// cell, and every typed character goes to the game, as in the window.
export class Lettergrid {
  col = 0;
  row = 0;
  private rows: Rows = [];
  private cells: HTMLElement[][] = [];

  constructor(
    private readonly element: HTMLElement,
    private readonly onKey: (code: number) => void,
    private readonly cellName: (col: number, row: number, text: string) => string,
  ) {
    element.addEventListener("keydown", (event) => this.keyDown(event));
  }

  // The rows last shown.
  get shown(): Rows {
    return this.rows;
  }

  // Only the cells whose text changed are written and named again; a cell
  // the player may not fill now is read-only.
  show(rows: Rows, mayFill: (col: number, row: number) => boolean): void {
    if (rows.length !== this.rows.length) this.build(rows.length);
    const before = this.rows;
    this.rows = rows;
    rows.forEach((cells, r) =>
      cells.forEach((text, c) => {
        const cell = this.cells[r][c];
        cell.setAttribute("aria-readonly", String(!mayFill(c, r)));
        if (before[r]?.[c] === text) return;
        const shown = text.trim();
        if (cell.textContent !== shown) cell.textContent = shown;
        cell.setAttribute("aria-label", this.cellName(c, r, text));
      }),
    );
  }

  // Rows (and so their columns) that Check found are no words: their cells
  // are underlined until the next mark.
  mark(rows: number[]): void {
    this.cells.forEach((cells, r) =>
      cells.forEach((cell, c) => cell.classList.toggle("not-word", rows.includes(r) || rows.includes(c))),
    );
  }

  // The current cell, kept inside the grid when it shrinks.
  private build(size: number): void {
    this.element.replaceChildren();
    this.cells = [];
    this.rows = [];
    for (let r = 0; r < size; ++r) {
      const line = document.createElement("div");
      line.setAttribute("role", "row");
      const cells: HTMLElement[] = [];
      for (let c = 0; c < size; ++c) {
        const cell = document.createElement("div");
        cell.setAttribute("role", "gridcell");
        cell.className = "cell";
        cell.addEventListener("pointerdown", () => this.moveTo(c, r, true));
        cell.addEventListener("focus", () => this.moveTo(c, r, false));
        line.append(cell);
        cells.push(cell);
      }
      this.element.append(line);
      this.cells.push(cells);
    }
    this.element.style.setProperty("--size", String(size));
    const hadFocus = this.element.contains(document.activeElement);
    this.moveTo(Math.min(this.col, size - 1), Math.min(this.row, size - 1), hadFocus);
  }

  moveTo(col: number, row: number, focus: boolean): void {
    this.cells[this.row]?.[this.col]?.setAttribute("tabindex", "-1");
    this.cells[this.row]?.[this.col]?.classList.remove("current");
    this.col = col;
    this.row = row;
    const cell = this.cells[row][col];
    cell.setAttribute("tabindex", "0");
    cell.classList.add("current");
    if (focus && document.activeElement !== cell) cell.focus();
  }

  // The current cell elsewhere, and the focus with it when the grid has it.
  moveOn(col: number, row: number): void {
    this.moveTo(col, row, this.element.contains(document.activeElement));
  }

  focus(): void {
    this.cells[this.row][this.col].focus();
  }

  private keyDown(event: KeyboardEvent): void {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const size = this.cells.length;
    const moves: Record<string, [number, number]> = {
      ArrowLeft: [-1, 0],
      ArrowRight: [1, 0],
      ArrowUp: [0, -1],
      ArrowDown: [0, 1],
    };
    const move = moves[event.key];
    if (move) {
      event.preventDefault();
      const col = Math.max(0, Math.min(size - 1, this.col + move[0]));
      const row = Math.max(0, Math.min(size - 1, this.row + move[1]));
      this.moveTo(col, row, true);
      return;
    }
    // A typed character: a printable key, or Enter, which the window's grid
    // also takes as a character (and refuses); Backspace and Delete erase.
    const erase = (<Record<string, number>>{ Backspace: kBackspace, Delete: kDelete })[event.key];
    const text = event.key === "Enter" ? "\r" : event.key;
    if (erase === undefined && [...text].length !== 1) return;
    event.preventDefault();
    this.onKey(erase ?? text.codePointAt(0) ?? 0);
  }
}
