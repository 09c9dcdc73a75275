import type { ItemSummary } from "./types";

const MAX_LENGTH = 40;

/** The second line of the "Copied" toast: the item's preview or source app, cut at 40 characters. */
export function copyToastSubtitle(summary: ItemSummary | null | undefined): string {
  if (!summary) return "";
  const text = (summary.textPreview ?? summary.sourceApp ?? "").trim();
  if (text.length > MAX_LENGTH) return `${text.slice(0, MAX_LENGTH)}…`;
  if (text !== "") return text;
  // The same words in every language.
  if (summary.contentType === "image") return "Image";
  if (summary.contentType === "fileUrl") return "File";
  return "";
}
