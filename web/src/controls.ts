// The page's buttons, each bound by its data-move attribute to one of the
// core's actions (its move word, or the name of an action the page does
// itself): the caption is the core's, a press runs the action, and an
// outcome's `possible` enables them all.
import type { ActionInfo } from "./core.js";

export class Controls {
  private readonly buttons: HTMLButtonElement[];

  constructor(
    actions: readonly ActionInfo[],
    run: (action: ActionInfo) => void,
    // Where the focus goes when the focused button turns disabled (it would
    // fall to the page's body).
    private readonly refocus: () => void,
  ) {
    const named = new Map(actions.map((action) => [action.name, action]));
    this.buttons = [...document.querySelectorAll<HTMLButtonElement>("button[data-move]")];
    for (const button of this.buttons) {
      const action = named.get(button.dataset.move ?? "");
      if (!action) throw new Error(`no action "${button.dataset.move}"`);
      button.textContent = action.caption;
      button.addEventListener("click", () => run(action));
    }
  }

  enable(possible: Readonly<Record<string, boolean>>): void {
    const focused = document.activeElement;
    for (const button of this.buttons) button.disabled = !possible[button.dataset.move ?? ""];
    if (this.buttons.some((button) => button === focused && button.disabled)) this.refocus();
  }
}
