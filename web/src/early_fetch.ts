// The word list and the core's WebAssembly, asked for as soon as the page
// is, not once the scripts that use them have come (a classic script of its
// own, run at once). A preload link would do the same in Chromium and
// Firefox only: WebKit does not hand a preloaded file to fetch() and asks
// for it again.
globalThis.lexigridFetches ??= startFetches();

function startFetches() {
  const fetches = { list: fetch("General.dic"), wasm: fetch("lexigrid-core.wasm") };
  // Failures are the page's to show once it reads them, not the console's now.
  for (const answer of Object.values(fetches)) answer.catch(() => undefined);
  return fetches;
}
