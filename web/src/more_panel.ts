// Today's square, Check, Hint, the result to share, the status line, what
// the words mean and the statistics: the page shows what the core says.
import type { Game, Outcome, Texts } from "./core.js";

const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export class MorePanel {
  readonly today = byId<HTMLButtonElement>("today-btn");
  readonly check = byId<HTMLButtonElement>("check-btn");
  readonly hint = byId<HTMLButtonElement>("hint-btn");
  readonly share = byId<HTMLButtonElement>("share-btn");
  readonly reset = byId<HTMLButtonElement>("reset-stats-btn");
  private readonly status = byId("status");
  private readonly meanings = byId("meanings");
  private readonly totals = byId<HTMLDetailsElement>("statistics");
  // What the lists were last built for: the meanings are there only while
  // the puzzle has ended (Share result allowed) and change with the grid,
  // the statistics change only with what the player keeps.
  private endedShown: boolean | undefined;
  private totalsShown = false;

  constructor(texts: Texts) {
    this.today.textContent = texts.todaysSquare;
    this.check.textContent = texts.check;
    this.hint.textContent = texts.hint;
    this.share.textContent = texts.share;
    this.reset.textContent = texts.statisticsReset;
    this.totals.querySelector("summary")!.textContent = texts.statistics;
    const sizes = this.totals.querySelectorAll("thead th");
    texts.totalsSizes.forEach((size, i) => (sizes[i].textContent = size));
  }

  show(game: Game, outcome: Outcome): void {
    this.check.disabled = this.hint.disabled = !outcome.possible.help;
    this.share.disabled = !outcome.possible.share;
    this.status.textContent = outcome.status;
    // The meanings follow the grid's words once the puzzle has ended.
    if (outcome.possible.share !== this.endedShown || (outcome.possible.share && outcome.changed)) this.showMeanings(game);
    this.endedShown = outcome.possible.share;
    if (outcome.kept || !this.totalsShown) this.showTotals(game);
    this.totalsShown = true;
  }

  showMeanings(game: Game): void {
    const list = this.meanings.querySelector("ul")!;
    list.replaceChildren(
      ...game.meanings().map((meaning) => {
        const item = document.createElement("li");
        item.textContent = meaning;
        return item;
      }),
    );
    this.meanings.hidden = list.childElementCount === 0;
  }

  showTotals(game: Game): void {
    this.totals.querySelector("tbody")!.replaceChildren(
      ...game.totalsRows().map((row) => {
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
