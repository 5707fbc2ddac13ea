// The erase key: Backspace and Delete, and the on-screen erase key, empty
// the current cell as a space does.
export const kBackspace = 8;
export const kDelete = 127;
const kSpace = 32;

// The character code the game is given for a key. Until the game takes
// Backspace and Delete itself, they go to it as the space they stand for.
export function gameKeyCode(code: number): number {
  return code === kBackspace || code === kDelete ? kSpace : code;
}
