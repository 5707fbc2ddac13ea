import type { Rows } from "./core.js";

// Where the current cell goes: the player's cells (outside the given row
// and column) that are empty, in reading order.
const isOpen = (rows: Rows, col: number, row: number) => row > 0 && col > 0 && rows[row][col].trim() === "";

// A new puzzle's current cell: its first empty cell, else (1, 1).
export function firstEmptyCell(rows: Rows): [number, number] {
  return nextEmptyCell(rows, 0, 1) ?? [1, 1];
}

// The next empty cell after (col, row), going on from the top after the
// last; undefined when none is left.
export function nextEmptyCell(rows: Rows, col: number, row: number): [number, number] | undefined {
  const size = rows.length;
  for (let step = 1; step <= size * size; ++step) {
    const at = (row * size + col + step) % (size * size);
    const [c, r] = [at % size, Math.floor(at / size)];
    if (isOpen(rows, c, r)) return [c, r];
  }
  return undefined;
}
