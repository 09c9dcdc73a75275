import type { ItemSummary } from "../items/types";

const MAX_LENGTH = 40;

/**
 * What a toast names an item by: its preview, else its source app, trimmed and cut at 40
 * characters. Characters are code points, so an emoji or another character beyond the basic
 * plane is kept whole or left out, never split into half a surrogate pair.
 */
export function itemLabel(item: Pick<ItemSummary, "textPreview" | "sourceApp">): string {
  const text = (item.textPreview ?? item.sourceApp ?? "").trim();
  const characters = Array.from(text);
  return characters.length > MAX_LENGTH ? `${characters.slice(0, MAX_LENGTH).join("")}…` : text;
}
