import type { ItemSummary } from "../items/types";

/** The query, trimmed and lower-cased, within the preview, source app and type joined by spaces. */
export function matchesSearch(item: ItemSummary, query: string): boolean {
  const needle = query.trim().toLowerCase();
  if (needle === "") return true;
  const haystack = [item.textPreview, item.sourceApp, item.contentType].filter((field) => field).join(" ");
  return haystack.toLowerCase().includes(needle);
}
