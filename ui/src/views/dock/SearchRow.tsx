import { Search } from "lucide-react";
import { useEffect, useRef } from "react";

import { useLangStore } from "../../i18n/langStore";
import { displayCombo } from "../../shortcuts/combo";
import { useShortcutsStore } from "../../shortcuts/shortcutsStore";

/** The search input under the toolbar; it takes the focus as soon as it shows. */
export function SearchRow({ query, onChange }: { query: string; onChange(query: string): void }) {
  const t = useLangStore((state) => state.t);
  const close = useShortcutsStore((state) => state.shortcuts["window.close"]);
  const input = useRef<HTMLInputElement>(null);
  useEffect(() => input.current?.focus(), []);
  const placeholder = t("search.placeholder", { shortcut: displayCombo(close ?? "") });
  return (
    <div className="mx-2.5 flex h-8 shrink-0 items-center gap-2 rounded-md border border-white/10 bg-white/[0.04] px-2.5">
      <Search size={13} className="text-white/45" aria-hidden />
      <input
        ref={input}
        type="text"
        aria-label={t("a11y.search")}
        value={query}
        placeholder={placeholder}
        spellCheck={false}
        className="min-w-0 flex-1 bg-transparent text-xs outline-none placeholder:text-white/30"
        onChange={(event) => onChange(event.target.value)}
      />
    </div>
  );
}
