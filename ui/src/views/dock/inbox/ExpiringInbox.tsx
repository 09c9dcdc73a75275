import { AlertTriangle, Bell, Clock, Pin, RotateCcw, X } from "lucide-react";
import { useEffect, useRef, useState } from "react";

import { invoke } from "../../../bridge/ipc";
import { Tooltip } from "../../../chips";
import { useLangStore } from "../../../i18n/langStore";
import { useItemsStore } from "../../../items/itemsStore";
import { notify } from "../../../notify/notify";
import { displayCombo } from "../../../shortcuts/combo";
import { useShortcutsStore } from "../../../shortcuts/shortcutsStore";
import { useSettingsStore } from "../../../theme/settingsStore";
import { hiddenCount, ROWS_PER_SECTION } from "./daysLeft";
import { ExpiringSection } from "./ExpiringSection";
import { useExpiringLists } from "./useExpiringLists";

export interface ExpiringInboxProps {
  open: boolean;
  onToggle(): void;
  onClose(): void;
}

/** The toolbar's bell for items about to expire, and its panel; nothing while the inbox is off. */
export function ExpiringInbox({ open, onToggle, onClose }: ExpiringInboxProps) {
  const enabled = useSettingsStore((state) => state.expiringInboxEnabled);
  const threshold = useSettingsStore((state) => state.expiringInboxThreshold);
  const { lists, load } = useExpiringLists(enabled, threshold, open);
  const t = useLangStore((state) => state.t);
  const tn = useLangStore((state) => state.tn);
  const shortcut = useShortcutsStore((state) => state.shortcuts["window.toggleInbox"]);
  const [showAll, setShowAll] = useState(false);
  const bell = useRef<HTMLButtonElement>(null);
  const panel = useRef<HTMLDivElement>(null);
  const shown = enabled && open;

  useEffect(() => {
    if (!shown) {
      setShowAll(false);
      return;
    }
    const pressOutside = (event: MouseEvent) => {
      const target = event.target as Node;
      if (!panel.current?.contains(target) && !bell.current?.contains(target)) onClose();
    };
    document.addEventListener("mousedown", pressOutside);
    return () => document.removeEventListener("mousedown", pressOutside);
  }, [shown, onClose]);

  if (!enabled) return null;

  const count = lists.active.length + lists.trash.length;
  const hidden = hiddenCount(lists.active.length, lists.trash.length);
  const visible = <T,>(entries: readonly T[]) => (showAll ? entries : entries.slice(0, ROWS_PER_SECTION));
  const bellColour = open ? "var(--accent)" : count > 0 ? "#e54646" : "var(--fg-dim)";

  const pin = async (id: string) => {
    try {
      await useItemsStore.getState().togglePin(id, true);
      await load();
      void notify({ kind: "pin", title: t("notify.pin") });
    } catch (error) {
      console.error("inbox pin failed", error);
    }
  };
  const restore = async (id: string) => {
    try {
      await invoke("restore_item", { id });
      await load();
      void notify({ kind: "restore", title: t("notify.restore") });
    } catch (error) {
      console.error("inbox restore failed", error);
    }
  };

  return (
    <>
      <Tooltip label={count === 0 ? t("tip.expiringInbox.empty") : tn("tip.expiringInbox", count)} shortcut={displayCombo(shortcut)}>
        <button
          ref={bell}
          type="button"
          aria-label={t("a11y.expiringInbox")}
          aria-expanded={open}
          data-no-drag
          data-expiring={count}
          className="relative rounded-md p-1.5 hover:bg-[var(--card-bg-hover)]"
          style={{ color: bellColour }}
          onClick={onToggle}
        >
          <Bell size={14} />
          {count > 0 && <span className="absolute right-1 top-1 h-1.5 w-1.5 rounded-full bg-[#e54646]" data-testid="inbox-dot" />}
        </button>
      </Tooltip>
      {open && (
        <div
          ref={panel}
          role="dialog"
          aria-label={t("inbox.title")}
          data-no-drag
          className="fixed right-2 top-10 z-50 flex w-[280px] flex-col overflow-hidden rounded-xl border text-xs shadow-lg"
          style={{ maxHeight: "calc(100vh - 80px)", background: "var(--bg-base-bot)", color: "var(--fg)", borderColor: "var(--card-border)" }}
        >
          <header className="flex items-center justify-between px-3 pb-1 pt-2.5">
            <span className="text-[13px] font-semibold">{t("inbox.title")}</span>
            <button type="button" aria-label={t("a11y.close")} className="inbox-action rounded p-1" onClick={onClose}>
              <X size={14} />
            </button>
          </header>
          <div className="flex-1 overflow-y-auto pb-1">
            {count === 0 && (
              <div className="flex flex-col items-center gap-1 px-3 py-6 text-center">
                <Bell size={22} style={{ color: "var(--fg-faint)" }} />
                <div className="text-[12px] font-semibold">{t("inbox.empty.title")}</div>
                <div className="text-[11px]" style={{ color: "var(--fg-dim)" }}>
                  {t("inbox.empty.hint")}
                </div>
              </div>
            )}
            {lists.active.length > 0 && (
              <ExpiringSection
                sectionIcon={<Clock size={11} />}
                title={t("inbox.active.title")}
                hint={t("inbox.active.hint")}
                items={visible(lists.active)}
                actionIcon={<Pin size={12} />}
                actionLabel={t("inbox.action.pin")}
                onAction={(id) => void pin(id)}
                now={Date.now()}
              />
            )}
            {lists.trash.length > 0 && (
              <ExpiringSection
                sectionIcon={<AlertTriangle size={11} />}
                title={t("inbox.trash.title")}
                hint={t("inbox.trash.hint")}
                items={visible(lists.trash)}
                actionIcon={<RotateCcw size={12} />}
                actionLabel={t("inbox.action.restore")}
                onAction={(id) => void restore(id)}
                now={Date.now()}
              />
            )}
          </div>
          {hidden > 0 && (
            <button type="button" className="inbox-footer border-t px-3 py-2 text-[11px] font-medium" onClick={() => setShowAll((all) => !all)}>
              {showAll ? t("inbox.showLess") : tn("inbox.showMore", hidden)}
            </button>
          )}
        </div>
      )}
    </>
  );
}
