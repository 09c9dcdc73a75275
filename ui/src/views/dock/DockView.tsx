import { motion } from "motion/react";
import { useCallback, useMemo, useRef, useState, type MouseEvent } from "react";

import { invoke } from "../../bridge/ipc";
import { AdvancedFilterPopover } from "../../chips/AdvancedFilterPopover";
import { emptyAdvancedFilter, type AdvancedFilter } from "../../chips/advancedFilter";
import { useLangStore } from "../../i18n/langStore";
import { useItemsStore } from "../../items/itemsStore";
import type { ItemSummary } from "../../items/types";
import { useShortcutsStore } from "../../shortcuts/shortcutsStore";
import { playPasteSound } from "../../sound/sounds";
import { useSettingsStore } from "../../theme/settingsStore";
import { ContextMenu } from "../../widgets/ContextMenu";
import { useCaptureKeydown } from "../../widgets/useCaptureKeydown";
import { backgroundMenuRows } from "./menus/backgroundMenuRows";
import { MoreMenu } from "./menus/MoreMenu";
import { DockConfirmation } from "./DockConfirmations";
import { answered, ask, type PendingConfirmations } from "./dockQuestions";
import { SearchRow } from "./SearchRow";
import { CardStrip } from "./strip/CardStrip";
import { isTextField } from "./strip/useStripKeys";
import { switchMonitoring } from "./switchMonitoring";
import { ExpiringInbox } from "./inbox/ExpiringInbox";
import { DockToolbar } from "./toolbar/DockToolbar";
import type { ActiveChip } from "./toolbar/ChipRow";
import { useDockClock } from "./useDockClock";
import { finalizeHide, useDockLifecycle } from "./useDockLifecycle";
import { dispatchWindowKey, type WindowKeyActions } from "./windowKeys";

const hidden = { y: 40, opacity: 0 };
const shown = { y: 0, opacity: 1 };
const showing = { duration: 0.2, ease: [0.16, 1, 0.3, 1] as const };
const hiding = { duration: 0.16, ease: [0.32, 0, 0.67, 0] as const };

async function succeeded(command: string): Promise<boolean> {
  try {
    await invoke(command);
    return true;
  } catch {
    return false;
  }
}

async function activate(item: ItemSummary): Promise<void> {
  playPasteSound();
  try {
    await invoke("paste_item", { id: item.id });
  } catch (error) {
    console.error("paste failed", error);
  }
}

const refresh = () => void useItemsStore.getState().refresh();

/** The main window's page: toolbar, search, error banner and card strip, shown and hidden by the shell. */
export function DockView() {
  const items = useItemsStore((state) => state.items);
  const error = useItemsStore((state) => state.error);
  const monitoringEnabled = useSettingsStore((state) => state.monitoringEnabled);
  const theme = useSettingsStore((state) => state.theme);
  const shortcuts = useShortcutsStore((state) => state.shortcuts);
  const { t, lang } = useLangStore();

  const [chip, setChip] = useState<ActiveChip>("all");
  const [advancedFilter, setAdvancedFilter] = useState<AdvancedFilter>(emptyAdvancedFilter);
  const [searchOpen, setSearchOpen] = useState(false);
  const [query, setQuery] = useState("");
  const [compact, setCompact] = useState(false);
  const [filterOpen, setFilterOpen] = useState(false);
  const [moreOpen, setMoreOpen] = useState(false);
  const [inboxOpen, setInboxOpen] = useState(false);
  const [backgroundMenu, setBackgroundMenu] = useState<{ x: number; y: number } | null>(null);
  const [confirmations, setConfirmations] = useState<PendingConfirmations>([]);
  const [visible, setVisible] = useState(false);
  const [shows, setShows] = useState(0);
  const clock = useDockClock(visible, shows);
  // Whether the content is shown, kept at once: a hide request may come before a show's re-render.
  const shownNow = useRef(false);

  const toggleSearch = useCallback(() => {
    setSearchOpen((open) => !open);
    setQuery("");
  }, []);
  const requestClearHistory = useCallback(() => setConfirmations((pending) => ask(pending, { kind: "clearHistory" })), []);
  const requestEmptyTrash = useCallback(() => setConfirmations((pending) => ask(pending, { kind: "emptyTrash" })), []);
  const requestPurgeMany = useCallback(
    (ids: string[], onConfirm: (ids: string[]) => void) => setConfirmations((pending) => ask(pending, { kind: "purgeMany", ids, onConfirm })),
    [],
  );
  const shownConfirmation = confirmations[0];
  const closeMore = useCallback(() => setMoreOpen(false), []);
  const toggleView = useCallback(() => setCompact((on) => !on), []);
  const toggleFilter = useCallback(() => setFilterOpen((open) => !open), []);
  const toggleMore = useCallback(() => setMoreOpen((open) => !open), []);
  const toggleInbox = useCallback(() => setInboxOpen((open) => !open), []);
  const closeInbox = useCallback(() => setInboxOpen(false), []);

  // The same element while the inbox stays as it is, so that a keystroke in the search leaves the memoised toolbar alone.
  const inbox = useMemo(() => <ExpiringInbox open={inboxOpen} onToggle={toggleInbox} onClose={closeInbox} />, [inboxOpen, toggleInbox, closeInbox]);

  const show = useCallback(() => {
    shownNow.current = true;
    setVisible(true);
    // Also when a paste left the content shown: the ages are read again at every showing.
    setShows((count) => count + 1);
  }, []);
  // Content already hidden plays no closing animation, so nothing else would end the handshake.
  const hide = useCallback(() => {
    if (!shownNow.current) return finalizeHide();
    shownNow.current = false;
    setVisible(false);
  }, []);
  useDockLifecycle({ show, hide, requestClearHistory, requestEmptyTrash });

  const panels = { searchOpen, filterOpen, moreOpen, inboxOpen };
  const windowKeys: WindowKeyActions = {
    closePanel() {
      if (panels.searchOpen) toggleSearch();
      else if (panels.filterOpen) setFilterOpen(false);
      else if (panels.moreOpen) setMoreOpen(false);
      else if (panels.inboxOpen) setInboxOpen(false);
      else return false;
      return true;
    },
    openSettings: () => void succeeded("open_settings"),
    toggleSearch,
    toggleView,
    toggleFilter,
    toggleMore,
    toggleInbox,
    refresh,
    requestEmptyTrash,
    quit: () => void succeeded("quit_app"),
    toggleMonitoring: () => void switchMonitoring(),
  };
  // Capture phase: the window keys are decided before any other handler of the page.
  useCaptureKeydown((event) => {
    if (!dispatchWindowKey(event, isTextField(event.target), shortcuts, windowKeys)) return;
    event.preventDefault();
    event.stopPropagation();
  });

  const openBackgroundMenu = (event: MouseEvent) => {
    event.preventDefault();
    setBackgroundMenu({ x: event.clientX, y: event.clientY });
  };

  return (
    <motion.div
      className="dock-shell flex flex-col"
      data-view="dock"
      data-visible={visible ? "1" : "0"}
      // Counts the showings, so that a wait for this showing cannot be met by the last one's content.
      data-shows={shows}
      initial={hidden}
      animate={visible ? shown : hidden}
      transition={visible ? showing : hiding}
      onAnimationComplete={(target) => {
        if (typeof target === "object" && target !== null && "opacity" in target && target.opacity === 0) finalizeHide();
      }}
      style={{ pointerEvents: visible ? "auto" : "none" }}
      onContextMenu={openBackgroundMenu}
    >
      <DockToolbar
        active={chip}
        onChange={setChip}
        searchOpen={searchOpen}
        onSearchToggle={toggleSearch}
        compactView={compact}
        onToggleCompactView={toggleView}
        advancedFilter={advancedFilter}
        filterOpen={filterOpen}
        onFilterToggle={toggleFilter}
        moreOpen={moreOpen}
        onMoreToggle={toggleMore}
        inbox={inbox}
      />
      {searchOpen && <SearchRow query={query} onChange={setQuery} />}
      {error !== null && (
        <div role="alert" className="mx-2.5 mt-1 shrink-0 rounded-md bg-red-500/20 px-2.5 py-1 text-[11px] text-red-200">
          {error}
        </div>
      )}
      <CardStrip
        items={items}
        search={query}
        filter={chip}
        advancedFilter={advancedFilter}
        compact={compact}
        clock={clock}
        onActivate={activate}
        onRequestClearHistory={requestClearHistory}
        onRequestEmptyTrash={requestEmptyTrash}
        onRequestPurgeMany={requestPurgeMany}
      />
      {filterOpen && <AdvancedFilterPopover items={items} filter={advancedFilter} onChange={setAdvancedFilter} onClose={() => setFilterOpen(false)} />}
      {moreOpen && (
        <MoreMenu
          monitoringEnabled={monitoringEnabled}
          openSettings={() => succeeded("open_settings")}
          hide={() => succeeded("hide_main_window")}
          toggleMonitoring={() => void switchMonitoring()}
          requestClearHistory={requestClearHistory}
          requestEmptyTrash={requestEmptyTrash}
          quit={() => void succeeded("quit_app")}
          onClose={closeMore}
        />
      )}
      {backgroundMenu && (
        <ContextMenu
          x={backgroundMenu.x}
          y={backgroundMenu.y}
          items={backgroundMenuRows(
            { compact, theme, lang, shortcuts, t },
            {
              refresh,
              toggleSearch,
              toggleView,
              toggleFilter,
              setTheme: (next) => void useSettingsStore.getState().setTheme(next),
              setLang: (next) => void useLangStore.getState().setLang(next),
              openSettings: () => void succeeded("open_settings"),
              hide: () => void succeeded("hide_main_window"),
            },
          )}
          onClose={() => setBackgroundMenu(null)}
        />
      )}
      {shownConfirmation && (
        // Keyed by kind: the next one mounts afresh, with the focus on its own confirm button.
        <DockConfirmation
          key={shownConfirmation.kind}
          confirmation={shownConfirmation}
          onClose={() => setConfirmations((pending) => answered(pending, shownConfirmation.kind))}
        />
      )}
    </motion.div>
  );
}
