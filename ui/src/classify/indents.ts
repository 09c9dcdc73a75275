// In a multi-line pattern, "^\s*" lets every line start inside a run of blank lines read the rest of
// the run, so a text of many blank lines costs the square of their number. A match needs only the
// white space after the run's last line break, and that is read from that line's start alone: so
// "^\s*" becomes "^" and white space that breaks no line, which matches exactly where it did.
const lineBreaks = "\\n\\r\\u2028\\u2029";

/** White space that breaks no line, as a pattern's source. */
export const INDENT = `[^\\S${lineBreaks}]`;

/** A line break, as a pattern's source. */
export const LINE_BREAK = `[${lineBreaks}]`;

export function indentOnce(pattern: RegExp): RegExp {
  if (!pattern.multiline || !pattern.source.includes("^\\s*")) return pattern;
  return new RegExp(pattern.source.replaceAll("^\\s*", `^${INDENT}*`), pattern.flags);
}
