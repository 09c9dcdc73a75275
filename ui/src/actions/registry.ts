// The item actions: what a card's menu row, a strip key and a hover button that do the same thing
// share. Each caller decides where the action runs: the registry says whether it runs under the
// one-at-a-time guard of keys and menu rows.
import { ClipboardPaste, Copy, Pin, PinOff, RotateCcw, Trash, X, type LucideIcon } from "lucide-react";

import type { ItemSummary } from "../items/types";
import type { ShortcutId } from "../shortcuts/defaults";
import { copyItem, deleteItem, deleteMany, pinMany, purgeItem, purgeMany, restoreItem, restoreMany, togglePin } from "./itemActions";

/** What the actions need from the strip that offers them. */
export interface ActionEnv {
  /** Paste one item: the dock's activation (paste sound, then `paste_item`). */
  activate(item: ItemSummary): Promise<void>;
  /** Paste the queue in order and empty it. */
  flushQueue(): Promise<void>;
  clearQueue(): void;
  /** Asks the dock's "Delete forever?" first; `onConfirm` runs with the ids once confirmed. */
  requestPurgeMany(ids: string[], onConfirm: (ids: string[]) => void): void;
  openSaveAccount(loginItem: ItemSummary, passwordItem: ItemSummary): void;
  /** The items in queue order. */
  openSaveCard(items: ItemSummary[]): void;
}

/** A multi-selection: the queued ids and, in queue order, the items of them that were found. */
export interface Selection {
  ids: readonly string[];
  items: readonly ItemSummary[];
}

export interface Action<Target> {
  name: string;
  labelKey(target: Target): string;
  /** Plural labels are looked up with this count. */
  count?(target: Target): number;
  icon(target: Target): LucideIcon;
  shortcutId: ShortcutId;
  /** Runs under the guard when offered by a key or a menu row. */
  guarded: boolean;
  destructive?: boolean;
  perform(env: ActionEnv, target: Target): Promise<void>;
}

export type ItemAction = Action<ItemSummary>;
export type SelectionAction = Action<Selection>;

const always =
  <T,>(value: T) =>
  () =>
    value;

// A queue action that empties the queue before it acts on the queued ids.
const emptyingQueue =
  (run: (ids: readonly string[]) => Promise<void>) =>
  (env: ActionEnv, selection: Selection): Promise<void> => {
    env.clearQueue();
    return run(selection.ids);
  };

const allPinned = (selection: Selection) => selection.items.length > 0 && selection.items.every((item) => item.isPinned);
const queued = (selection: Selection) => selection.ids.length;

export const itemActions = {
  paste: {
    name: "paste",
    labelKey: always("ctx.paste"),
    icon: always(ClipboardPaste),
    shortcutId: "card.paste",
    guarded: true,
    perform: (env, item) => env.activate(item),
  },
  copy: {
    name: "copy",
    labelKey: always("ctx.copy"),
    icon: always(Copy),
    shortcutId: "card.copy",
    guarded: true,
    perform: (_env, item) => copyItem(item),
  },
  pin: {
    name: "pin",
    labelKey: (item) => (item.isPinned ? "ctx.unpin" : "ctx.pin"),
    icon: (item) => (item.isPinned ? PinOff : Pin),
    shortcutId: "card.pin",
    guarded: true,
    perform: (_env, item) => togglePin(item),
  },
  delete: {
    name: "delete",
    labelKey: always("ctx.delete"),
    icon: always(Trash),
    shortcutId: "card.delete",
    guarded: false,
    destructive: true,
    perform: (_env, item) => deleteItem(item),
  },
  restore: {
    name: "restore",
    labelKey: always("ctx.restore"),
    icon: always(RotateCcw),
    shortcutId: "trash.restore",
    guarded: false,
    perform: (_env, item) => restoreItem(item.id),
  },
  purge: {
    name: "purge",
    labelKey: always("ctx.purge"),
    icon: always(Trash),
    shortcutId: "card.delete",
    guarded: false,
    destructive: true,
    perform: (_env, item) => purgeItem(item.id),
  },
} satisfies Record<string, ItemAction>;

export const selectionActions = {
  pasteSequence: {
    name: "paste-seq",
    labelKey: always("ctx.pasteSeq"),
    count: queued,
    icon: always(ClipboardPaste),
    shortcutId: "card.paste",
    guarded: false,
    perform: (env) => env.flushQueue(),
  },
  pinAll: {
    name: "pin-all",
    labelKey: (selection) => (allPinned(selection) ? "ctx.unpinAll" : "ctx.pinAll"),
    count: queued,
    icon: (selection) => (allPinned(selection) ? PinOff : Pin),
    shortcutId: "card.pin",
    guarded: false,
    perform: (_env, selection) =>
      pinMany(
        selection.items.map((item) => item.id),
        !allPinned(selection),
      ),
  },
  clearSelection: {
    name: "clear-sel",
    labelKey: always("ctx.clearSelection"),
    icon: always(X),
    shortcutId: "multi.clearSelection",
    guarded: false,
    perform: async (env) => env.clearQueue(),
  },
  deleteAll: {
    name: "delete-all",
    labelKey: always("ctx.deleteAll"),
    count: queued,
    icon: always(Trash),
    shortcutId: "card.delete",
    guarded: false,
    destructive: true,
    perform: emptyingQueue(deleteMany),
  },
  restoreAll: {
    name: "restore-all",
    labelKey: always("ctx.restoreAll"),
    count: queued,
    icon: always(RotateCcw),
    shortcutId: "trash.restore",
    guarded: false,
    perform: emptyingQueue(restoreMany),
  },
  purgeAll: {
    name: "purge-all",
    labelKey: always("ctx.purgeAll"),
    count: queued,
    icon: always(Trash),
    shortcutId: "card.delete",
    guarded: false,
    destructive: true,
    perform: async (env, selection) => {
      env.clearQueue();
      env.requestPurgeMany([...selection.ids], (ids) => void purgeMany(ids));
    },
  },
} satisfies Record<string, SelectionAction>;
