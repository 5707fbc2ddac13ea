// The instructions, text to read.

// The window's lines were broken for its width: a line that ends in a space
// goes on in the next one, which starts with a word. Joined, each paragraph
// wraps to the width the page has, a phone's too.
export function paragraphs(lines: readonly string[]): string {
  let text = "";
  lines.forEach((line, i) => {
    const next = lines[i + 1];
    const goesOn = line.endsWith(" ") && next !== undefined && /^\S/.test(next);
    text += line + (goesOn || next === undefined ? "" : "\n");
  });
  return text;
}

// New Puzzle replaces the last line (not counting an empty one after the
// final break) with the letters summary.
export function replaceLastLine(text: string, line: string): string {
  const lines = text.split("\n");
  let last = lines.length - 1;
  if (lines[last] === "" && last > 0) --last;
  lines[last] = line;
  return lines.join("\n");
}
