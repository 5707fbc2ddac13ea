// Undo and Redo as buttons, for touch; on a keyboard Ctrl+Z, Ctrl+Shift+Z
// and Ctrl+Y do the same.
import type { Possible } from "./core.js";

export class HistoryControls {
  private readonly undo: HTMLButtonElement;
  private readonly redo: HTMLButtonElement;

  constructor(
    after: HTMLElement,
    captions: { undo: string; redo: string },
    onUndo: () => void,
    onRedo: () => void,
    // Where the focus goes when the focused button turns disabled (it would
    // fall to the page's body).
    private readonly refocus: () => void,
  ) {
    const make = (id: string, caption: string, run: () => void) => {
      const button = document.createElement("button");
      button.type = "button";
      button.id = id;
      button.textContent = caption;
      button.disabled = true;
      button.addEventListener("click", run);
      return button;
    };
    this.undo = make("undo-btn", captions.undo, onUndo);
    this.redo = make("redo-btn", captions.redo, onRedo);
    after.after(this.undo, this.redo);
    document.addEventListener("keydown", (event) => {
      if (!(event.ctrlKey || event.metaKey)) return;
      const key = event.key.toLowerCase();
      if (key === "z" && !event.shiftKey) onUndo();
      else if ((key === "z" && event.shiftKey) || key === "y") onRedo();
      else return;
      event.preventDefault();
    });
  }

  show(possible: Possible): void {
    const focused = document.activeElement;
    this.undo.disabled = !possible.undo;
    this.redo.disabled = !possible.redo;
    if ((focused === this.undo || focused === this.redo) && (focused as HTMLButtonElement).disabled) this.refocus();
  }
}
