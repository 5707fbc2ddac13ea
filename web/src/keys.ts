// The erase keys: Backspace and Delete, and the on-screen erase key, go to
// the game as these codes; it empties the current cell as for a space.
export const kBackspace = 8;
export const kDelete = 127;
