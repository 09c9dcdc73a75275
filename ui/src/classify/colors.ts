const functionalStart = /^(?:rgb|rgba|hsl|hsla|hwb|lab|lch|oklab|oklch|color)\s*\(/i;
const functionalWhole = /^(?:rgb|rgba|hsl|hsla|hwb|lab|lch|oklab|oklch|color)\s*\([^)]+\)$/i;
const bareHex = /^(?:[0-9a-f]{6}|[0-9a-f]{8})$/i;

/** A colour written as the whole of a text item: #RGB, #RRGGBB, a functional colour, or 6 or 8 bare hex digits. */
export function parseColorText(text: string): string | undefined {
  const trimmed = text.trim();
  if (/^#(?:[0-9a-f]{3}|[0-9a-f]{6})$/i.test(trimmed)) return trimmed.toUpperCase();
  if (functionalWhole.test(trimmed)) return trimmed;
  if (bareHex.test(trimmed)) return `#${trimmed.toUpperCase()}`;
  return undefined;
}

/** A colour item's value: more lenient, since the shell already judged it a colour. */
export function normalizeColor(text: string): string | undefined {
  const trimmed = text.trim();
  if (/^#[0-9a-f]{3,8}$/i.test(trimmed)) return trimmed.toUpperCase();
  if (functionalStart.test(trimmed)) return trimmed;
  if (bareHex.test(trimmed)) return `#${trimmed.toUpperCase()}`;
  return undefined;
}
