import { useEffect, useMemo, useRef, useState, type MouseEvent } from "react";

import { createKeyActionGuard } from "../../../actions/actionGuard";
import { itemMenuRows } from "../../../actions/itemMenu";
import { createCopyFlash } from "../../../actions/justCopiedFlash";
import { itemActions, type ActionEnv } from "../../../actions/registry";
import { fileActions, pinDesktopAction } from "../../../actions/vaultFileActions";
import { invoke } from "../../../bridge/ipc";
import type { AdvancedFilter } from "../../../chips/advancedFilter";
import { useLangStore } from "../../../i18n/langStore";
import { useItemsStore } from "../../../items/itemsStore";
import type { ItemSummary } from "../../../items/types";
import { useShortcutsStore } from "../../../shortcuts/shortcutsStore";
import { SaveDialogs, type SaveRequest } from "../../../vault/SaveDialogs";
import { ContextMenu } from "../../../widgets/ContextMenu";
import { WIDEST_RING } from "../card/cardFrame";
import { ItemCard } from "../card/ItemCard";
import type { ActiveChip } from "../toolbar/ChipRow";
import { StripEmpty } from "./StripEmpty";
import { QueueBanner, TrashBanner } from "./StripBanners";
import { keepQueued, queueHasSensitive, queueNumber, stripList, toggleQueue } from "./stripList";
import { useStripKeys } from "./useStripKeys";
import { useStripScroll } from "./useStripScroll";
import { useWelcomeSeen } from "./useWelcomeSeen";

export interface CardStripProps {
  items: readonly ItemSummary[];
  search: string;
  filter: ActiveChip;
  advancedFilter: AdvancedFilter;
  compact: boolean;
  /** The dock's clock; each tick draws the cards again, with their ages read anew. */
  clock: number;
  onActivate(item: ItemSummary): Promise<void>;
  onRequestClearHistory(): void;
  onRequestEmptyTrash(): void;
  onRequestPurgeMany(ids: string[], onConfirm: (ids: string[]) => void): void;
}

const emptied = (queue: string[]) => (queue.length === 0 ? queue : []);

interface OpenMenu {
  x: number;
  y: number;
  id: string;
}

export function CardStrip({ items, search, filter, advancedFilter, compact, clock, onActivate, onRequestClearHistory, onRequestEmptyTrash, onRequestPurgeMany }: CardStripProps) {
  const trashedItems = useItemsStore((state) => state.trashedItems);
  const trashCount = useItemsStore((state) => state.trashCount);
  const shortcuts = useShortcutsStore((state) => state.shortcuts);
  const t = useLangStore((state) => state.t);
  const tn = useLangStore((state) => state.tn);
  const trash = filter === "trash";
  const list = useMemo(() => stripList({ items, trashedItems, chip: filter, advancedFilter, search }), [items, trashedItems, filter, advancedFilter, search]);

  const [selected, setSelected] = useState(0);
  const [queue, setQueue] = useState<string[]>([]);
  const [trashDays, setTrashDays] = useState(7);
  const [menu, setMenu] = useState<OpenMenu | null>(null);
  const [saveRequest, setSaveRequest] = useState<SaveRequest | null>(null);
  const welcomeSeen = useWelcomeSeen(items.length > 0);
  const scroller = useRef<HTMLDivElement>(null);
  // Marks on the strip when its keys act again, so that whatever drives the page can wait for that rather than for a time.
  const guard = useRef(createKeyActionGuard({ onFreeAt: (at) => scroller.current?.setAttribute("data-key-guard-free-at", String(at)) }));
  const flash = useRef(createCopyFlash(() => scroller.current));
  const flushBusy = useRef(false);
  const queueNow = useRef(queue);
  queueNow.current = queue;

  useEffect(() => {
    const ownFlash = flash.current;
    return () => ownFlash.dispose();
  }, []);

  // An empty queue has nothing to lose; leaving it alone spares the strip a second render per keystroke.
  useEffect(() => {
    if (queueNow.current.length > 0) setQueue((current) => keepQueued(current, list));
  }, [list]);
  useEffect(() => {
    if (list.length > 0) setSelected((current) => Math.min(current, list.length - 1));
  }, [list.length]);
  useEffect(() => {
    setSelected(0);
    // The same empty queue, so that a keystroke in the search draws the strip once, not twice.
    setQueue(emptied);
    if (trash) void useItemsStore.getState().refreshTrash();
  }, [trash, filter, search, advancedFilter]);
  useEffect(() => {
    if (!trash) return;
    let live = true;
    invoke<unknown>("get_trash_retention_days").then(
      (days) => {
        if (live && typeof days === "number") setTrashDays(days);
      },
      () => {},
    );
    return () => {
      live = false;
    };
  }, [trash]);

  const { virtualizer, slot, animating } = useStripScroll(scroller, list.length, compact, selected);

  const env: ActionEnv = {
    activate: onActivate,
    async flushQueue() {
      const ids = queueNow.current;
      if (ids.length === 0 || flushBusy.current) return;
      flushBusy.current = true;
      queueNow.current = [];
      setQueue([]);
      try {
        await invoke("paste_sequence", { ids });
      } catch (error) {
        console.error("paste_sequence failed", error);
      } finally {
        flushBusy.current = false;
      }
    },
    clearQueue: () => setQueue(emptied),
    requestPurgeMany: onRequestPurgeMany,
    openSaveAccount: (loginItem, passwordItem) => setSaveRequest({ kind: "account", loginItem, passwordItem }),
    openSaveCard: (chosen) => setSaveRequest({ kind: "card", items: chosen }),
  };

  useStripKeys({
    state: {
      list,
      items,
      selected,
      queue,
      trash,
      shortcuts,
      get flushBusy() {
        return flushBusy.current;
      },
    },
    effects: {
      env,
      guard: guard.current,
      select: setSelected,
      toggleQueue: (id) => setQueue((current) => toggleQueue(current, id)),
      flashCopied: (index) => flash.current.flash(index),
      cardPoint: (index) => {
        const cell = scroller.current?.querySelector(`[data-idx="${index}"]`)?.getBoundingClientRect();
        return cell ? { x: cell.left, y: cell.top } : null;
      },
      requestClearHistory: onRequestClearHistory,
    },
  });

  const openMenu = (event: MouseEvent, item: ItemSummary, index: number) => {
    setSelected(index);
    setMenu({ x: event.clientX, y: event.clientY, id: item.id });
  };
  const menuItem = menu ? list.find((item) => item.id === menu.id) : undefined;
  // A menu whose card left the list is closed for good: the card coming back (the search emptied)
  // must not bring back a menu at its old point.
  const menuOrphaned = menu !== null && menuItem === undefined;
  useEffect(() => {
    if (menuOrphaned) setMenu(null);
  }, [menuOrphaned]);
  const sensitive = queueHasSensitive(queue, items);

  return (
    <div className="flex min-h-0 flex-1 flex-col">
      {queue.length > 0 && <QueueBanner count={queue.length} trash={trash} sensitive={sensitive} onClear={() => setQueue([])} />}
      {trash && trashCount > 0 && <TrashBanner count={trashCount} onEmpty={onRequestEmptyTrash} />}
      {/* Focusable for keyboard scrolling; the selected card's ring shows where the keys act. */}
      <div ref={scroller} tabIndex={0} className="relative min-h-0 flex-1 overflow-x-auto overflow-y-hidden outline-none" data-testid="card-strip">
        {list.length === 0 ? (
          <StripEmpty welcomeSeen={welcomeSeen} historyEmpty={items.length === 0} chip={filter} search={search} trashDays={trashDays} />
        ) : (
          <div role="list" className="relative h-full" style={{ width: virtualizer.getTotalSize() }}>
            {virtualizer.getVirtualItems().map((slotAt) => {
              const item = list[slotAt.index];
              return (
                <div
                  key={item.id}
                  role="listitem"
                  className="absolute left-0"
                  style={{
                    // The card sits 10 px from the area's top and bottom; its ring draws in the padding around it.
                    top: 10 - WIDEST_RING,
                    bottom: 10 - WIDEST_RING,
                    padding: WIDEST_RING,
                    transform: `translateX(${slotAt.start - WIDEST_RING}px)`,
                    // A slot's size is its own, so a card's new text lays out inside it alone, and
                    // the overscan cards outside the view are neither laid out nor painted.
                    contain: "strict",
                    contentVisibility: "auto",
                    width: slot - 10 + 2 * WIDEST_RING,
                    transition: animating ? "transform 0.25s cubic-bezier(0.32, 0.72, 0, 1), width 0.25s cubic-bezier(0.32, 0.72, 0, 1)" : "none",
                  }}
                >
                  <ItemCard
                    item={item}
                    index={slotAt.index}
                    selected={slotAt.index === selected}
                    compact={compact}
                    clock={clock}
                    search={search}
                    queueNumber={queueNumber(queue, item.id)}
                    isTrash={trash}
                    onSelect={({ ctrlKey, metaKey }) => {
                      setSelected(slotAt.index);
                      if (ctrlKey || metaKey) setQueue((current) => toggleQueue(current, item.id));
                    }}
                    onContextMenu={(event) => openMenu(event, item, slotAt.index)}
                    onCopy={() => itemActions.copy.perform(env, item)}
                    onPinToggle={() => (trash ? itemActions.restore : itemActions.pin).perform(env, item)}
                    onDelete={() => (trash ? itemActions.purge : itemActions.delete).perform(env, item)}
                    onOpenFile={() => fileActions.openFile.perform(env, item)}
                    onRevealInFolder={() => fileActions.showInFolder.perform(env, item)}
                    onCopyPath={() => fileActions.copyPath.perform(env, item)}
                    onCopyFile={() => fileActions.copyFile.perform(env, item)}
                    onPinToDesktop={(event) =>
                      void pinDesktopAction({ x: event.clientX, y: event.clientY })
                        .perform(env, item)
                        .catch((error: unknown) => console.error("card action failed", error))
                    }
                  />
                </div>
              );
            })}
          </div>
        )}
      </div>
      {menu && menuItem && (
        <ContextMenu
          x={menu.x}
          y={menu.y}
          items={itemMenuRows(
            { item: menuItem, trash, queue, items: trash ? trashedItems : items, point: { x: menu.x, y: menu.y } },
            { env, guard: guard.current, shortcuts, t, tn },
          )}
          onClose={() => setMenu(null)}
        />
      )}
      <SaveDialogs
        request={saveRequest}
        onClose={() => setSaveRequest(null)}
        onSaved={() => {
          setSaveRequest(null);
          setQueue([]);
        }}
      />
    </div>
  );
}
