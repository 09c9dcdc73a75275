import type { ItemSummary } from "../items/types";

const MAX_LENGTH = 40;

/** What a toast names an item by: its preview, else its source app, trimmed and cut at 40 characters. */
export function itemLabel(item: Pick<ItemSummary, "textPreview" | "sourceApp">): string {
  const text = (item.textPreview ?? item.sourceApp ?? "").trim();
  return text.length > MAX_LENGTH ? `${text.slice(0, MAX_LENGTH)}…` : text;
}
