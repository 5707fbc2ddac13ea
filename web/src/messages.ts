// The game's messages in a modal dialog with an OK button, one at a time,
// in the order the game gave them, each in the lines the game gives.
import type { Message } from "./core.js";

export class Messages {
  private readonly queue: Message[] = [];

  constructor(private readonly dialog: HTMLDialogElement, title: string) {
    dialog.querySelector("h2")!.textContent = title;
    dialog.addEventListener("close", () => this.next());
  }

  show(messages: readonly Message[]): void {
    this.queue.push(...messages);
    if (!this.dialog.open) this.next();
  }

  private next(): void {
    const message = this.queue.shift();
    if (message === undefined) return;
    this.dialog.querySelector("p")!.textContent = message.lines.join("\n");
    this.dialog.showModal();
  }
}
