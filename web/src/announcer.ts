// The live region through which every change is said. A live region says
// a text again only when it changes: one equal to the last gets a
// no-break space more.
export class Announcer {
  constructor(private readonly region: HTMLElement) {}

  say(text: string): void {
    if (text === "") return;
    this.region.textContent = this.region.textContent?.trimEnd() === text ? text + "\u00a0" : text;
  }

  // Says `text` after what was said last, which is said again with it (the
  // region is read whole): a store's notice comes a moment after its move,
  // and must not cut that move's words off.
  sayAfter(text: string): void {
    if (text === "") return;
    const last = this.region.textContent?.trimEnd() ?? "";
    this.say(last === "" ? text : `${last} ${text}`);
  }
}
