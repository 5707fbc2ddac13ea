import type { Rows } from "./core.js";
import { kBackspace } from "./keys.js";

// The letters table: its labels as row headers, and each letter as a
// button that types it into the puzzle's current cell, then an erase key,
// so that a phone needs no keyboard. Where the letters do not fit across,
// they go on in a second group of rows under the first, labelled again:
// every letter stays in view. The buttons stay as long as the letters do,
// so a focused one keeps the focus.
export class StatsGrid {
  private rows: Rows = [];
  private built = "";
  private perGroup = Infinity;
  private width = 0;
  private overused: number[] = [];

  constructor(
    private readonly table: HTMLTableElement,
    private readonly onLetter: (code: number) => void,
    private readonly eraseLabel: string,
  ) {
    // Another width (a phone turned, the text size): the groups again.
    new ResizeObserver(() => {
      if (table.parentElement!.clientWidth !== this.width) this.fit();
    }).observe(table.parentElement!);
  }

  show(rows: Rows): void {
    const letters = this.letters().join("");
    this.rows = rows;
    if (this.letters().join("") !== letters || this.built === "") this.fit();
    else this.render();
  }

  // The columns (1 the first letter's) of the letters Check found placed
  // too often: underlined until the next mark. Drawn here only when they
  // change: show() draws them with the counts.
  mark(columns: readonly number[]): void {
    if (columns.join() === this.overused.join()) return;
    this.overused = [...columns];
    this.render();
  }

  private letters(): string[] {
    return (this.rows[0] ?? []).slice(1).map((text) => text.trim()).filter((text) => text !== "");
  }

  // Before a puzzle, the table's empty columns; with one, its letters and the erase key.
  private keyCount(): number {
    const letters = this.letters().length;
    return letters > 0 ? letters + 1 : (this.rows[0]?.length ?? 1) - 1;
  }

  private render(): void {
    const shape = `${this.letters().join("")}/${this.perGroup}`;
    if (shape !== this.built) this.build(shape);
    // The counts, in place.
    this.table.querySelectorAll<HTMLTableCellElement>("[data-col]").forEach((cell) => {
      const text = this.rows[Number(cell.dataset.row)]?.[Number(cell.dataset.col)] ?? "";
      if (cell.dataset.row !== "0" && cell.textContent !== text) cell.textContent = text;
      cell.classList.toggle("overused", this.overused.includes(Number(cell.dataset.col)));
    });
  }

  private fit(): void {
    if (this.rows.length === 0) return;
    const room = this.table.parentElement!;
    this.width = room.clientWidth;
    // As many to a group as fit across, at least one.
    for (this.perGroup = this.keyCount(); this.perGroup > 1; --this.perGroup) {
      this.render();
      if (this.table.offsetWidth <= room.clientWidth) return;
    }
    this.render();
  }

  private build(shape: string): void {
    const focused = document.activeElement;
    const focusedKey = this.table.contains(focused) ? (focused as HTMLElement).dataset.key : undefined;
    const columns = this.rows[0].length - 1;
    const hasLetters = this.letters().length > 0;
    const keys = this.keyCount();
    const per = Math.min(this.perGroup, keys);
    const groups: HTMLTableSectionElement[] = [];
    for (let first = 0; first < keys; first += per) {
      const group = document.createElement("tbody");
      this.rows.forEach((cells, r) => {
        const line = document.createElement("tr");
        const label = document.createElement("th");
        label.scope = "row";
        label.textContent = cells[0];
        line.append(label);
        for (let k = first; k < Math.min(first + per, keys); ++k) {
          const cell = document.createElement("td");
          if (k < columns) Object.assign(cell.dataset, { col: String(k + 1), row: String(r) });
          if (r === 0 && hasLetters) cell.append(this.key(k < columns ? cells[k + 1] : undefined));
          line.append(cell);
        }
        group.append(line);
      });
      groups.push(group);
    }
    this.table.replaceChildren(...(this.table.caption ? [this.table.caption] : []), ...groups);
    this.built = shape;
    if (focusedKey !== undefined) this.table.querySelector<HTMLElement>(`[data-key="${focusedKey}"]`)?.focus();
  }

  // A letter's button, or the erase key for none.
  private key(letter: string | undefined): HTMLButtonElement {
    const button = document.createElement("button");
    button.type = "button";
    button.className = letter === undefined ? "letter erase" : "letter";
    button.dataset.key = letter ?? "erase";
    if (letter === undefined) {
      button.textContent = "\u232b";
      button.setAttribute("aria-label", this.eraseLabel);
      button.title = this.eraseLabel;
    } else {
      button.textContent = letter;
    }
    const code = letter === undefined ? kBackspace : letter.charCodeAt(0);
    // A tap keeps the focus where it was: the puzzle's current cell stays
    // where the player put it.
    button.addEventListener("pointerdown", (event) => event.preventDefault());
    button.addEventListener("click", () => this.onLetter(code));
    return button;
  }
}
