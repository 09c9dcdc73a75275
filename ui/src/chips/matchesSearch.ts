import type { ItemSummary } from "../items/types";

// The lower-cased text a search looks in, made once per summary: the dock runs the search over
// the whole history at every keystroke. Summaries are replaced, never changed, so a summary's
// text stays valid as long as the summary exists.
const haystacks = new WeakMap<ItemSummary, string>();

function haystackOf(item: ItemSummary): string {
  let haystack = haystacks.get(item);
  if (haystack === undefined) {
    haystack = [item.textPreview, item.sourceApp, item.contentType]
      .filter((field) => field)
      .join(" ")
      .toLowerCase();
    haystacks.set(item, haystack);
  }
  return haystack;
}

/** The query, trimmed and lower-cased, within the preview, source app and type joined by spaces. */
export function matchesSearch(item: ItemSummary, query: string): boolean {
  const needle = query.trim().toLowerCase();
  if (needle === "") return true;
  return haystackOf(item).includes(needle);
}
