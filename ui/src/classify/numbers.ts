const grouped = /^[+-]?[$€£¥]?\d{1,3}(?:[\s,_]\d{3})*(?:\.\d+)?(?:[eE][+-]?\d+)?%?$/;
const plain = /^[+-]?\d+(?:\.\d+)?(?:[eE][+-]?\d+)?%?$/;

/** A number, with digits grouped by threes or in one run, an optional currency, exponent and percent. */
export function isNumberText(text: string): boolean {
  const trimmed = text.trim();
  return trimmed !== "" && trimmed.length <= 64 && (grouped.test(trimmed) || plain.test(trimmed));
}
