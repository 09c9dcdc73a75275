// The rows of a card's context menu, by the first case that applies to the clicked item.
import type { Position } from "../bridge/window";
import type { Translate, TranslatePlural } from "../i18n/langStore";
import type { ItemSummary } from "../items/types";
import { displayCombo } from "../shortcuts/combo";
import type { ShortcutMap } from "../shortcuts/defaults";
import { separatorRow, type MenuRow } from "../widgets/menuRow";
import type { ActionGuard } from "./actionGuard";
import { itemActions, selectionActions, type Action, type ActionEnv, type Selection } from "./registry";
import { runAction } from "./runAction";
import { fileActions, menuSavableTypes, pinDesktopAction, saveActions, savesAccount, savesCard, vaultCopyActions } from "./vaultFileActions";

export interface MenuContext {
  env: ActionEnv;
  guard: ActionGuard;
  shortcuts: ShortcutMap;
  t: Translate;
  tn: TranslatePlural;
}

export interface MenuSituation {
  item: ItemSummary;
  trash: boolean;
  queue: readonly string[];
  /** The dock's whole history list (the trash list in the trash view). */
  items: readonly ItemSummary[];
  /** Where the menu opened, in the window. */
  point: Position;
}

type Entry<T> = Action<T> | string;

const sensitiveTypes = new Set(["credential", "card"]);

function rowsOf<T>(entries: ReadonlyArray<Entry<T>>, target: T, context: MenuContext): MenuRow[] {
  return entries.map((entry) => {
    if (typeof entry === "string") return separatorRow(entry);
    const key = entry.labelKey(target);
    const combo = context.shortcuts[entry.shortcutId];
    return {
      id: entry.name,
      label: entry.count ? context.tn(key, entry.count(target)) : context.t(key),
      icon: entry.icon(target),
      ...(combo ? { shortcut: displayCombo(combo) } : {}),
      ...(entry.destructive ? { destructive: true } : {}),
      onSelect: () => void runAction(entry, target, context.env, context.guard),
    };
  });
}

function dockSelectionRows(selection: Selection): ReadonlyArray<Entry<Selection>> {
  const sensitive = selection.items.some((item) => sensitiveTypes.has(item.contentType));
  return [
    ...(sensitive ? [] : [selectionActions.pasteSequence, "sep1"]),
    selectionActions.pinAll,
    selectionActions.clearSelection,
    ...(savesAccount(selection.ids, selection.items, menuSavableTypes) ? [saveActions.saveAccount] : []),
    ...(savesCard(selection.ids, selection.items, menuSavableTypes) ? [saveActions.saveCard] : []),
    "sep2",
    selectionActions.deleteAll,
  ];
}

// The single-item menus, by content type; pin and delete close each of them.
function itemRows(item: ItemSummary, point: Position): ReadonlyArray<Entry<ItemSummary>> {
  switch (item.contentType) {
    case "credential":
      return [vaultCopyActions.copyLogin, vaultCopyActions.copyPassword, "sep1", itemActions.pin, "sep2", itemActions.delete];
    case "card":
      return [
        vaultCopyActions.copyNumber,
        vaultCopyActions.copyExp,
        vaultCopyActions.copyCvv,
        vaultCopyActions.copyHolder,
        "sep1",
        itemActions.pin,
        "sep2",
        itemActions.delete,
      ];
    case "fileUrl":
      return [
        fileActions.openFile,
        fileActions.showInFolder,
        "sep1",
        fileActions.copyPath,
        fileActions.copyFile,
        "sep2",
        itemActions.pin,
        "sep3",
        itemActions.delete,
      ];
    default:
      return [itemActions.paste, itemActions.copy, "sep1", itemActions.pin, pinDesktopAction(point), "sep2", itemActions.delete];
  }
}

/** The menu's rows; a multi-selection is two or more queued ids that include the clicked item. */
export function itemMenuRows(situation: MenuSituation, context: MenuContext): MenuRow[] {
  const { item, trash, queue } = situation;
  const multi = queue.length >= 2 && queue.includes(item.id);
  if (multi) {
    const found = queue.flatMap((id) => situation.items.filter((entry) => entry.id === id));
    const selection: Selection = { ids: queue, items: found };
    const entries = trash
      ? [selectionActions.restoreAll, "sep1", selectionActions.purgeAll, selectionActions.clearSelection]
      : dockSelectionRows(selection);
    return rowsOf(entries, selection, context);
  }
  if (trash) return rowsOf([itemActions.restore, "sep1", itemActions.purge], item, context);
  return rowsOf(itemRows(item, situation.point), item, context);
}
