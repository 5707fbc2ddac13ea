// The instructions, text to read: the core's paragraphs, one a line, each
// wrapping to the width the page has, a phone's too.

// New Puzzle replaces the last line (not counting an empty one after the
// final break) with the letters summary.
export function replaceLastLine(text: string, line: string): string {
  const lines = text.split("\n");
  let last = lines.length - 1;
  if (lines[last] === "" && last > 0) --last;
  lines[last] = line;
  return lines.join("\n");
}
