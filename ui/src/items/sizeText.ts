const KB = 1024;
const MB = 1024 * 1024;

/** An item's size as the footers of the dock's and the floating cards show it, e.g. 1536 bytes as "1.5 KB". */
export function sizeText(bytes: number): string {
  if (bytes < KB) return `${bytes} B`;
  if (bytes < MB) return `${(bytes / KB).toFixed(1)} KB`;
  return `${(bytes / MB).toFixed(1)} MB`;
}
