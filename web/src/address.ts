// The puzzle's ID in the address (#ID), so that a link shares the puzzle.

// What the address asks for: its text after "#", decoded; a malformed
// escape ("#%") as it stands, for the game to refuse by name. Undefined
// when it asks for nothing.
export function askedId(): string | undefined {
  const text = location.hash.slice(1);
  if (text === "") return undefined;
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

// The address names the puzzle shown; no puzzle leaves it as it is.
export function showId(id: string): void {
  if (id !== "" && location.hash !== "#" + id) history.replaceState(history.state, "", "#" + id);
}

// A link opened `id` over the puzzle `left`, which was being played: the
// link's address comes after left's in the browser's history, so that Back
// goes to left again.
export function openedOver(left: string, id: string): void {
  if (left === "" || left === id) return;
  history.replaceState(null, "", "#" + left);
  history.pushState(null, "", "#" + id);
}
