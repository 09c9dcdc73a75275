import { useEffect } from "react";

import { currentWindow } from "../../bridge/window";
import { categoryOf } from "../../classify/categoryCache";
import { lookColor, typeLook } from "../../classify/looks";
import { useLangStore } from "../../i18n/langStore";
import { useSettingsStore } from "../../theme/settingsStore";
import { FloatingBody } from "./FloatingBody";
import { FloatingHeader } from "./FloatingHeader";
import { sizeText } from "../../items/sizeText";
import { useCopyFeedback } from "./useCopyFeedback";
import { useFloatingItem } from "./useFloatingItem";

function closeOwnWindow(): void {
  currentWindow()
    .close()
    .catch((error: unknown) => console.error("close failed", error));
}

// Theme and language follow the other windows; the window shows itself once the page has drawn.
function useFloatingStart(): void {
  useEffect(() => {
    void useSettingsStore.getState().hydrate();
    useLangStore.getState().hydrate();
    const frame = requestAnimationFrame(() => {
      currentWindow()
        .show()
        .catch((error: unknown) => console.error("floating show failed", error));
    });
    return () => cancelAnimationFrame(frame);
  }, []);
}

export function FloatingCardView({ id }: { id: string }) {
  useFloatingStart();
  const t = useLangStore((s) => s.t);
  const resolved = useSettingsStore((s) => s.resolved);
  const { item, text, image, error } = useFloatingItem(id);
  const { copied, copyFailed, copy } = useCopyFeedback(item?.id ?? null);

  if (error !== null) {
    return (
      <div className="floating-shell flex flex-col items-center justify-center gap-3 p-4" data-view="floating" data-state="failed">
        <p className="text-center text-sm text-[var(--fg-dim)]">{error}</p>
        <button type="button" className="btn-accent-soft text-xs" onClick={closeOwnWindow}>
          {t("float.close")}
        </button>
      </div>
    );
  }
  if (item === null) {
    return (
      <div
        className="floating-shell flex items-center justify-center text-xs"
        style={{ background: "#0B1535", color: "#e6e8ef" }}
        data-view="floating"
        data-state="loading"
      >
        {t("float.loading", { id: id.slice(0, 8) })}
      </div>
    );
  }
  const category = categoryOf(item);
  const look = typeLook(category);
  const color = lookColor(look, resolved);
  return (
    <div className="floating-shell flex flex-col" data-view="floating" data-state="shown">
      <FloatingHeader
        label={look.labelKey ? t(look.labelKey) : look.label}
        color={color}
        copied={copied}
        copyFailed={copyFailed}
        onCopy={() => void copy()}
        onClose={closeOwnWindow}
      />
      <div className="min-h-0 flex-1 overflow-auto">
        <FloatingBody item={item} category={category} text={text} image={image} color={color} />
      </div>
      <div className="flex items-center justify-between gap-2 border-t border-[var(--card-border)] px-2.5 py-1 text-[10px] text-[var(--fg-faint)]">
        <span className="max-w-[140px] truncate">{item.sourceApp ?? "—"}</span>
        <span>{sizeText(item.byteSize)}</span>
      </div>
    </div>
  );
}
