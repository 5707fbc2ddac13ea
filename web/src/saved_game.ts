// The game kept between visits in the browser's storage, and the puzzle's
// ID in the address (#ID), so that a link shares the puzzle.
import type { Game } from "./core.js";

const kKey = "lexigrid-game";

// Written whole by the browser; a full or refused storage keeps nothing.
export function save(game: Game): void {
  try {
    localStorage.setItem(kKey, game.saveText());
  } catch {
    // The game goes on; it is only not kept.
  }
  const id = game.id();
  if (id !== "" && location.hash !== "#" + id) history.replaceState(null, "", "#" + id);
}

// The kept game; a damaged or foreign one gives a fresh game.
export function restore(game: Game): boolean {
  let text: string | null = null;
  try {
    text = localStorage.getItem(kKey);
  } catch {
    return false;
  }
  return text !== null && game.restore(text);
}

// The ID in the address, when it is not the current puzzle's.
export function askedId(game: Game): string | undefined {
  const asked = decodeURIComponent(location.hash.slice(1));
  return asked !== "" && asked !== game.id() ? asked : undefined;
}
