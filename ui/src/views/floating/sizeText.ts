const KB = 1024;
const MB = 1024 * 1024;

/** An item's size as the card's footer shows it, e.g. 1536 bytes as "1.5 KB". */
export function sizeText(bytes: number): string {
  if (bytes < KB) return `${bytes} B`;
  if (bytes < MB) return `${(bytes / KB).toFixed(1)} KB`;
  return `${(bytes / MB).toFixed(1)} MB`;
}
