// The status line, what the words mean and the statistics: the page shows
// what the core says.
import type { Outcome, Texts, TotalsRow } from "./core.js";

const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export class MorePanel {
  private readonly status = byId("status");
  private readonly meanings = byId("meanings");
  private readonly totals = byId<HTMLDetailsElement>("statistics");

  constructor(texts: Texts) {
    this.totals.querySelector("summary")!.textContent = texts.statistics;
    const sizes = this.totals.querySelectorAll("thead th");
    texts.totalsSizes.forEach((size, i) => (sizes[i].textContent = size));
  }

  show(outcome: Outcome): void {
    this.status.textContent = outcome.status;
    if (outcome.meanings !== null) this.showMeanings(outcome.meanings);
  }

  // None hides the list.
  showMeanings(meanings: readonly string[]): void {
    const list = this.meanings.querySelector("ul")!;
    list.replaceChildren(
      ...meanings.map((meaning) => {
        const item = document.createElement("li");
        item.textContent = meaning;
        return item;
      }),
    );
    this.meanings.hidden = list.childElementCount === 0;
  }

  showTotals(rows: readonly TotalsRow[]): void {
    this.totals.querySelector("tbody")!.replaceChildren(
      ...rows.map((row) => {
        const line = document.createElement("tr");
        const label = document.createElement("th");
        label.scope = "row";
        label.textContent = row.label;
        const four = document.createElement("td");
        four.textContent = row.four;
        const five = document.createElement("td");
        five.textContent = row.five;
        line.append(label, four, five);
        return line;
      }),
    );
  }
}
