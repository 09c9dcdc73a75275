import { itemLabel } from "../actions/itemLabel";
import type { ItemSummary } from "./types";

/** The second line of the "Copied" toast: the item's label, or a word for an image or a file without one. */
export function copyToastSubtitle(summary: ItemSummary | null | undefined): string {
  if (!summary) return "";
  const label = itemLabel(summary);
  if (label !== "") return label;
  // The same words in every language.
  if (summary.contentType === "image") return "Image";
  if (summary.contentType === "fileUrl") return "File";
  return "";
}
