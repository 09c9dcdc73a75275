// The keys of the card strip as one table: the first row whose key and condition apply takes the
// key. Each row acts through the item action registry.
import type { ActionGuard } from "../../../actions/actionGuard";
import { itemActions, selectionActions, type Action, type ActionEnv, type ItemAction, type Selection } from "../../../actions/registry";
import { runAction } from "../../../actions/runAction";
import {
  fileActions,
  keySavableTypes,
  pinDesktopAction,
  savesAccount,
  savesCard,
  toastingVaultCopy,
} from "../../../actions/vaultFileActions";
import type { Position } from "../../../bridge/window";
import type { ItemSummary } from "../../../items/types";
import { matchesShortcut, type KeyPress } from "../../../shortcuts/combo";
import type { ShortcutId, ShortcutMap } from "../../../shortcuts/defaults";
import { queueHasSensitive } from "./stripList";

export interface StripKeyState {
  /** The filtered list the strip shows. */
  list: readonly ItemSummary[];
  /** The history list, for the sensitive-queue test. */
  items: readonly ItemSummary[];
  selected: number;
  queue: readonly string[];
  trash: boolean;
  shortcuts: ShortcutMap;
  /** A queue paste is being handed to the shell. */
  flushBusy: boolean;
}

export interface StripKeyEffects {
  env: ActionEnv;
  guard: ActionGuard;
  select(index: number): void;
  toggleQueue(id: string): void;
  /** Marks the card at the index as just copied. */
  flashCopied(index: number): void;
  /** The top-left of the card's cell at the index in the window, or null when it is not drawn. */
  cardPoint(index: number): Position | null;
  requestClearHistory(): void;
}

export interface StripKeyEvent extends KeyPress {
  repeat: boolean;
}

interface Scope {
  state: StripKeyState;
  effects: StripKeyEffects;
  event: StripKeyEvent;
  current: ItemSummary;
}

interface KeyRow {
  name: string;
  key(scope: Scope): boolean;
  when?(scope: Scope): boolean;
  run(scope: Scope): void;
}

const bound = (id: ShortcutId) => (scope: Scope) => {
  const combo = scope.state.shortcuts[id];
  return combo !== undefined && matchesShortcut(combo, scope.event);
};
const plainKey = (combo: string) => (scope: Scope) => matchesShortcut(combo, scope.event);
const hasQueue = ({ state }: Scope) => state.queue.length > 0;

function act<T>(scope: Scope, action: Action<T>, target: T): void {
  void runAction(action, target, scope.effects.env, scope.effects.guard);
}

function queuedSelection({ state }: Scope): Selection {
  return { ids: state.queue, items: state.queue.flatMap((id) => state.list.filter((item) => item.id === id)) };
}

function selectPrevious({ state, effects }: Scope): void {
  effects.select(Math.max(0, state.selected - 1));
}

// The queue's action while there is a queue, else the current card's; then the previous card.
function onQueueOrCurrent(onQueue: Action<Selection>, onCurrent: ItemAction) {
  return (scope: Scope) => {
    if (hasQueue(scope)) act(scope, onQueue, queuedSelection(scope));
    else act(scope, onCurrent, scope.current);
    selectPrevious(scope);
  };
}

// Delete and any Backspace share the delete rows.
const deleteKey = (scope: Scope) => bound("card.delete")(scope) || scope.event.code === "Backspace";

// A copy by key marks its card once it succeeded.
function flashing(action: ItemAction, flash: () => void): ItemAction {
  return {
    ...action,
    perform: async (env, item) => {
      await action.perform(env, item);
      flash();
    },
  };
}

function flashCurrent(scope: Scope, action: ItemAction): void {
  const index = scope.state.selected;
  act(scope, flashing(action, () => scope.effects.flashCopied(index)), scope.current);
}

const currentIs =
  (...types: ItemSummary["contentType"][]) =>
  ({ current }: Scope) =>
    types.includes(current.contentType);
const notAccount = ({ current }: Scope) => current.contentType !== "credential";

// A vault copy by key: its toast and its flash follow only a copy that ran and succeeded.
function vaultCopyRow(name: string, id: ShortcutId, type: "credential" | "card", which: Parameters<typeof toastingVaultCopy>[0]): KeyRow {
  return { name, key: bound(id), when: currentIs(type), run: (scope) => flashCurrent(scope, toastingVaultCopy(which)) };
}

function digitOf(event: StripKeyEvent): number | undefined {
  const match = /^Digit([1-9])$/.exec(event.code);
  return match && !event.altKey && !event.shiftKey ? Number(match[1]) : undefined;
}

export const stripKeyRows: readonly KeyRow[] = [
  {
    name: "paste-queue",
    key: bound("card.paste"),
    // While a queue paste is pending, Enter pastes nothing else.
    when: (scope) => hasQueue(scope) || scope.state.flushBusy,
    run: (scope) => {
      if (!queueHasSensitive(scope.state.queue, scope.state.items)) void scope.effects.env.flushQueue();
    },
  },
  { name: "paste", key: bound("card.paste"), run: (scope) => act(scope, itemActions.paste, scope.current) },
  {
    name: "next",
    key: plainKey("ArrowRight"),
    run: ({ state, effects }) => effects.select(Math.min(state.list.length - 1, state.selected + 1)),
  },
  { name: "previous", key: plainKey("ArrowLeft"), run: selectPrevious },
  { name: "queue-toggle", key: bound("card.queueToggle"), run: ({ effects, current }) => effects.toggleQueue(current.id) },
  {
    name: "save-account",
    key: bound("multi.saveAsAccount"),
    when: (scope) => scope.state.queue.length === 2 && notAccount(scope),
    run: (scope) => {
      const { ids, items } = queuedSelection(scope);
      if (savesAccount(ids, items, keySavableTypes)) scope.effects.env.openSaveAccount(items[0], items[1]);
    },
  },
  {
    name: "save-card",
    key: bound("multi.saveAsCard"),
    when: (scope) => scope.state.queue.length >= 1 && scope.state.queue.length <= 4 && notAccount(scope),
    run: (scope) => {
      const { ids, items } = queuedSelection(scope);
      if (savesCard(ids, items, keySavableTypes)) scope.effects.env.openSaveCard([...items]);
    },
  },
  { name: "clear-selection", key: bound("multi.clearSelection"), when: hasQueue, run: ({ effects }) => effects.env.clearQueue() },
  vaultCopyRow("copy-login", "account.copyLogin", "credential", "copyLogin"),
  vaultCopyRow("copy-password", "account.copyPassword", "credential", "copyPassword"),
  vaultCopyRow("copy-number", "card.copyNumber", "card", "copyNumber"),
  vaultCopyRow("copy-exp", "card.copyExp", "card", "copyExp"),
  vaultCopyRow("copy-cvv", "card.copyCvv", "card", "copyCvv"),
  vaultCopyRow("copy-holder", "card.copyHolder", "card", "copyHolder"),
  {
    name: "pin",
    key: bound("card.pin"),
    run: (scope) => (hasQueue(scope) ? act(scope, selectionActions.pinAll, queuedSelection(scope)) : act(scope, itemActions.pin, scope.current)),
  },
  { name: "open-file", key: bound("file.open"), when: currentIs("fileUrl"), run: (scope) => act(scope, fileActions.openFile, scope.current) },
  {
    name: "show-in-folder",
    key: bound("file.showInFolder"),
    when: currentIs("fileUrl"),
    run: (scope) => act(scope, fileActions.showInFolder, scope.current),
  },
  { name: "copy-path", key: bound("file.copyPath"), when: currentIs("fileUrl"), run: (scope) => flashCurrent(scope, fileActions.copyPath) },
  { name: "copy-file", key: bound("file.copyFile"), when: currentIs("fileUrl"), run: (scope) => flashCurrent(scope, fileActions.copyFile) },
  {
    name: "copy",
    key: bound("card.copy"),
    run: (scope) => flashCurrent(scope, itemActions.copy),
  },
  {
    name: "pin-desktop",
    key: bound("card.pinDesktop"),
    run: (scope) => act(scope, pinDesktopAction(scope.effects.cardPoint(scope.state.selected)), scope.current),
  },
  { name: "clear-history", key: bound("dock.clearHistory"), run: ({ effects }) => effects.requestClearHistory() },
  {
    name: "purge",
    key: deleteKey,
    when: ({ state }) => state.trash,
    run: onQueueOrCurrent(selectionActions.purgeAll, itemActions.purge),
  },
  {
    name: "delete",
    key: deleteKey,
    run: onQueueOrCurrent(selectionActions.deleteAll, itemActions.delete),
  },
  {
    name: "restore",
    key: bound("trash.restore"),
    when: ({ state }) => state.trash,
    run: onQueueOrCurrent(selectionActions.restoreAll, itemActions.restore),
  },
  {
    name: "digit",
    key: ({ event, state }) => {
      const digit = digitOf(event);
      return digit !== undefined && digit <= state.list.length;
    },
    run: (scope) => {
      const item = scope.state.list[digitOf(scope.event)! - 1];
      if (scope.event.ctrlKey || scope.event.metaKey) scope.effects.toggleQueue(item.id);
      else act(scope, itemActions.paste, item);
    },
  },
];

const repeatable = new Set(["next", "previous"]);

/** The row that takes the key, or none. */
function stripKeyRow(state: StripKeyState, effects: StripKeyEffects, event: StripKeyEvent): KeyRow | undefined {
  const current = state.list[state.selected];
  if (!current) return undefined;
  const scope: Scope = { state, effects, event, current };
  const row = stripKeyRows.find((candidate) => candidate.key(scope) && (candidate.when?.(scope) ?? true));
  if (!row || (event.repeat && !repeatable.has(row.name))) return undefined;
  return row;
}

/** Handles a key of the strip; true when a row took it. */
export function dispatchStripKey(state: StripKeyState, effects: StripKeyEffects, event: StripKeyEvent): boolean {
  const row = stripKeyRow(state, effects, event);
  if (!row) return false;
  row.run({ state, effects, event, current: state.list[state.selected] });
  return true;
}
