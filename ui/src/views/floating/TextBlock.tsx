import { useLangStore } from "../../i18n/langStore";
import type { ItemSummary } from "../../items/types";

/** The loaded text, else the preview, else "(empty)", as plain text with its white space kept. */
export function TextBlock({ text, item }: { text: string; item: ItemSummary }) {
  const t = useLangStore((s) => s.t);
  return (
    <pre className="whitespace-pre-wrap break-words px-3 py-2 font-mono text-[11px] text-[var(--fg)]">
      {text || item.textPreview || t("card.empty")}
    </pre>
  );
}
