// The registry's rows for vault items, file items, pinning to the desktop and the save dialogs.
import {
  Calendar,
  CreditCard,
  Files,
  FolderOpen,
  FolderSearch,
  Hash,
  KeyRound,
  Lock,
  MonitorUp,
  Route,
  User,
  type LucideIcon,
} from "lucide-react";

import type { Position } from "../bridge/window";
import { useLangStore } from "../i18n/langStore";
import type { ContentType, ItemSummary } from "../items/types";
import { notify } from "../notify/notify";
import type { ShortcutId } from "../shortcuts/defaults";
import { copyVaultField, vaultCopyToast, type VaultCopy } from "../vault/vaultCommands";
import { copyFile, copyPath, openFile, showInFolder } from "./fileActions";
import { pinToDesktop } from "./pinToDesktop";
import type { ItemAction, SelectionAction } from "./registry";

const always =
  <T,>(value: T) =>
  () =>
    value;

function vaultCopy(which: VaultCopy, name: string, labelKey: string, icon: LucideIcon, shortcutId: ShortcutId): ItemAction {
  return {
    name,
    labelKey: always(labelKey),
    icon: always(icon),
    shortcutId,
    guarded: true,
    // From the menu the copy sends no toast.
    perform: (_env, item) => copyVaultField(which, item.id),
  };
}

export const vaultCopyActions = {
  copyLogin: vaultCopy("copyLogin", "copy-login", "cred.body.copyLogin", User, "account.copyLogin"),
  copyPassword: vaultCopy("copyPassword", "copy-password", "cred.body.copyPassword", Lock, "account.copyPassword"),
  copyNumber: vaultCopy("copyNumber", "copy-number", "card.body.copyNumber", Hash, "card.copyNumber"),
  copyExp: vaultCopy("copyExp", "copy-exp", "card.body.copyExp", Calendar, "card.copyExp"),
  copyCvv: vaultCopy("copyCvv", "copy-cvv", "card.body.copyCvv", Lock, "card.copyCvv"),
  copyHolder: vaultCopy("copyHolder", "copy-holder", "card.body.copyHolder", User, "card.copyHolder"),
} satisfies Record<VaultCopy, ItemAction>;

/** A vault copy as the strip's keys run it: the toast follows only a copy that succeeded. */
export function toastingVaultCopy(which: VaultCopy): ItemAction {
  const action = vaultCopyActions[which];
  return {
    ...action,
    perform: async (env, item) => {
      await action.perform(env, item);
      void notify(vaultCopyToast(which, useLangStore.getState().t));
    },
  };
}

function fileAction(name: string, labelKey: string, icon: LucideIcon, shortcutId: ShortcutId, run: (item: ItemSummary) => Promise<void>): ItemAction {
  return { name, labelKey: always(labelKey), icon: always(icon), shortcutId, guarded: true, perform: (_env, item) => run(item) };
}

export const fileActions = {
  openFile: fileAction("open-file", "ctx.openFile", FolderOpen, "file.open", openFile),
  showInFolder: fileAction("show-in-folder", "ctx.showInFolder", FolderSearch, "file.showInFolder", showInFolder),
  copyPath: fileAction("copy-path", "ctx.copyPath", Route, "file.copyPath", copyPath),
  copyFile: fileAction("copy-file", "ctx.copyFile", Files, "file.copyFile", copyFile),
} satisfies Record<string, ItemAction>;

/** Pin to desktop at `point` of the dock window; null places it at the fallback place. */
export function pinDesktopAction(point: Position | null): ItemAction {
  return {
    name: "pin-desktop",
    labelKey: always("ctx.pinDesktop"),
    icon: always(MonitorUp),
    shortcutId: "card.pinDesktop",
    guarded: false,
    perform: (_env, item) => pinToDesktop(item, point),
  };
}

/** The texts a vault item is built from, as the menu offers them. */
export const menuSavableTypes: ReadonlySet<ContentType> = new Set(["plainText", "url", "richText", "html", "email"]);
/** The strip's keys take the same texts but no e-mail items. */
export const keySavableTypes: ReadonlySet<ContentType> = new Set(["plainText", "url", "richText", "html"]);

// Every queued id was found, and every item is of a type the vault can be built from.
function savable(ids: readonly string[], items: readonly ItemSummary[], types: ReadonlySet<ContentType>): boolean {
  return items.length === ids.length && items.every((item) => types.has(item.contentType));
}

/** Two savable items make an account: the first the login, the second the password. */
export function savesAccount(ids: readonly string[], items: readonly ItemSummary[], types: ReadonlySet<ContentType>): boolean {
  return ids.length === 2 && savable(ids, items, types);
}

/** One to four savable items make a card. */
export function savesCard(ids: readonly string[], items: readonly ItemSummary[], types: ReadonlySet<ContentType>): boolean {
  return ids.length >= 1 && ids.length <= 4 && savable(ids, items, types);
}

export const saveActions = {
  saveAccount: {
    name: "save-credential",
    labelKey: always("ctx.saveCredential"),
    icon: always(KeyRound),
    shortcutId: "multi.saveAsAccount",
    guarded: false,
    perform: async (env, selection) => env.openSaveAccount(selection.items[0], selection.items[1]),
  },
  saveCard: {
    name: "save-card",
    labelKey: always("ctx.saveCard"),
    icon: always(CreditCard),
    shortcutId: "multi.saveAsCard",
    guarded: false,
    perform: async (env, selection) => env.openSaveCard([...selection.items]),
  },
} satisfies Record<string, SelectionAction>;
