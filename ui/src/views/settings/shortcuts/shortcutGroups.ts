import type { ShortcutId } from "../../../shortcuts/defaults";

export interface ShortcutRow {
  id: ShortcutId;
  /** The hint's key is this followed by ".hint". */
  labelKey: string;
  /** Registered with the system by the shell. */
  global?: boolean;
}

export interface ShortcutGroup {
  titleKey: string;
  rows: readonly ShortcutRow[];
}

export const shortcutGroups: readonly ShortcutGroup[] = [
  {
    titleKey: "shortcuts.global",
    rows: [
      { id: "dock.toggle", labelKey: "shortcuts.toggleClipboard", global: true },
      { id: "quickpaste.toggle", labelKey: "shortcuts.quickpaste", global: true },
    ],
  },
  {
    titleKey: "shortcuts.cleanup",
    rows: [
      { id: "dock.clearHistory", labelKey: "shortcuts.clearHistory", global: true },
      { id: "trash.empty", labelKey: "shortcuts.emptyTrash" },
    ],
  },
  {
    titleKey: "shortcuts.window",
    rows: [
      { id: "window.close", labelKey: "shortcuts.closeWindow" },
      { id: "card.paste", labelKey: "shortcuts.pasteCurrent" },
      { id: "window.openSettings", labelKey: "shortcuts.openSettings" },
      { id: "window.toggleSearch", labelKey: "shortcuts.toggleSearch" },
      { id: "window.toggleView", labelKey: "shortcuts.toggleView" },
      { id: "window.toggleFilter", labelKey: "shortcuts.toggleFilter" },
      { id: "window.toggleMore", labelKey: "shortcuts.toggleMore" },
      { id: "window.toggleInbox", labelKey: "shortcuts.toggleInbox" },
      { id: "window.refresh", labelKey: "shortcuts.refresh" },
      { id: "monitoring.toggle", labelKey: "shortcuts.monitoringToggle" },
      { id: "app.quit", labelKey: "shortcuts.quit" },
    ],
  },
  {
    titleKey: "shortcuts.cardActions",
    rows: [
      { id: "card.copy", labelKey: "shortcuts.copy" },
      { id: "card.pin", labelKey: "shortcuts.pin" },
      { id: "card.pinDesktop", labelKey: "shortcuts.pinDesktop" },
      { id: "card.delete", labelKey: "shortcuts.delete" },
      { id: "card.queueToggle", labelKey: "shortcuts.queueToggle" },
      { id: "multi.saveAsAccount", labelKey: "shortcuts.multiSaveAccount" },
      { id: "multi.saveAsCard", labelKey: "shortcuts.multiSaveCard" },
      { id: "multi.clearSelection", labelKey: "shortcuts.multiClearSelection" },
    ],
  },
  {
    titleKey: "shortcuts.account",
    rows: [
      { id: "account.copyLogin", labelKey: "shortcuts.copyLogin" },
      { id: "account.copyPassword", labelKey: "shortcuts.copyPassword" },
    ],
  },
  {
    titleKey: "shortcuts.card",
    rows: [
      { id: "card.copyNumber", labelKey: "shortcuts.copyNumber" },
      { id: "card.copyExp", labelKey: "shortcuts.copyExp" },
      { id: "card.copyCvv", labelKey: "shortcuts.copyCvv" },
      { id: "card.copyHolder", labelKey: "shortcuts.copyHolder" },
    ],
  },
  {
    titleKey: "shortcuts.file",
    rows: [
      { id: "file.open", labelKey: "shortcuts.openFile" },
      { id: "file.showInFolder", labelKey: "shortcuts.showInFolder" },
      { id: "file.copyPath", labelKey: "shortcuts.copyPath" },
      { id: "file.copyFile", labelKey: "shortcuts.copyFile" },
    ],
  },
  { titleKey: "shortcuts.trash", rows: [{ id: "trash.restore", labelKey: "shortcuts.restore" }] },
];
