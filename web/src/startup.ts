// The page's start as the player sees it: a loading line in the page's own
// HTML at once, then the game; or, when the core cannot load (a file
// missing or cut short), a message in plain HTML that says so.
export function showReady(): void {
  document.getElementById("loading")!.hidden = true;
  document.getElementById("form")!.setAttribute("aria-busy", "false");
  document.documentElement.dataset.ready = "true"; // shown from here on, so focusable
}

export function showFailure(error: unknown): void {
  console.error("Lexigrid could not start:", error);
  document.getElementById("loading")!.hidden = true;
  document.getElementById("failure")!.hidden = false;
  document.documentElement.dataset.failed = "true";
}
