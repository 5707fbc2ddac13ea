// A question asked before something that cannot be undone, in a modal
// dialog: Cancel is its default answer (first, focused, and Escape), the
// other has to be chosen.
export class Question {
  private then: (() => void) | undefined;

  constructor(
    private readonly dialog: HTMLDialogElement,
    title: string,
    question: string,
    captions: { yes: string; cancel: string },
  ) {
    dialog.querySelector("h2")!.textContent = title;
    dialog.querySelector("p")!.textContent = question;
    dialog.querySelector<HTMLButtonElement>("button[value=cancel]")!.textContent = captions.cancel;
    dialog.querySelector<HTMLButtonElement>("button[value=yes]")!.textContent = captions.yes;
    // Answered as the button is pressed, once the dialog is closed (what
    // `then` says to a screen reader is not said from under the dialog),
    // not when its close event comes a moment later. Escape closes it with
    // no answer.
    dialog.querySelector("form")!.addEventListener("submit", (event) => {
      event.preventDefault();
      const answer = (event.submitter as HTMLButtonElement | null)?.value ?? "";
      dialog.close(answer);
      const then = this.then;
      this.then = undefined;
      if (answer === "yes") then?.();
    });
  }

  // Runs `then` when the answer is yes.
  ask(then: () => void): void {
    if (this.dialog.open) return;
    this.then = then;
    this.dialog.showModal();
  }
}
