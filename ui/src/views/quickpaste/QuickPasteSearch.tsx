import { Search, X } from "lucide-react";
import type { RefObject } from "react";

import { useLangStore } from "../../i18n/langStore";

export interface QuickPasteSearchProps {
  field: RefObject<HTMLInputElement | null>;
  search: string;
  onType(search: string): void;
  onClear(): void;
}

export function QuickPasteSearch({ field, search, onType, onClear }: QuickPasteSearchProps) {
  const t = useLangStore((s) => s.t);
  const placeholder = t("quickpaste.search.placeholder");
  return (
    <div className="flex items-center gap-2 border-b border-[var(--card-border)] px-3 py-2">
      <Search size={14} aria-hidden className="shrink-0 text-[var(--fg-faint)]" />
      <input
        ref={field}
        type="text"
        value={search}
        placeholder={placeholder}
        aria-label={placeholder}
        spellCheck={false}
        autoComplete="off"
        className="min-w-0 flex-1 bg-transparent text-sm text-[var(--fg)] outline-none placeholder:text-[var(--fg-faint)]"
        onChange={(event) => onType(event.target.value)}
      />
      {search !== "" && (
        <button
          type="button"
          aria-label={t("quickpaste.search.clear")}
          className="shrink-0 rounded p-0.5 text-[var(--fg-faint)] hover:text-[var(--fg)]"
          onClick={onClear}
        >
          <X size={12} aria-hidden />
        </button>
      )}
    </div>
  );
}
