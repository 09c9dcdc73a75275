import { useLangStore } from "../../i18n/langStore";

function Hint({ keys, label }: { keys: string[]; label: string }) {
  return (
    <span className="flex items-center gap-1">
      {keys.map((key) => (
        <kbd key={key} className="quickpaste-kbd">
          {key}
        </kbd>
      ))}
      {/* The dim tone, not the faint one: at 10 px the faint one is too pale to read. */}
      <span className="text-[var(--fg-dim)]">{label}</span>
    </span>
  );
}

export function QuickPasteFooter() {
  const t = useLangStore((s) => s.t);
  return (
    <div className="flex items-center justify-between border-t border-[var(--card-border)] px-3 py-1.5 text-[10px] text-[var(--fg-faint)]">
      <Hint keys={["1-9"]} label={t("quickpaste.hint.numbers")} />
      <Hint keys={["↑↓", "⏎"]} label={t("quickpaste.hint.navigate")} />
      <Hint keys={["Esc"]} label={t("quickpaste.hint.close")} />
    </div>
  );
}
