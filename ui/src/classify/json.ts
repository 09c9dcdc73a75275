export function isJsonText(text: string): boolean {
  const trimmed = text.trim();
  if (trimmed.length < 2 || !"{[".includes(trimmed[0]) || !"}]".includes(trimmed[trimmed.length - 1])) return false;
  try {
    JSON.parse(trimmed);
    return true;
  } catch {
    return false;
  }
}
