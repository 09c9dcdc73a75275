import { useChipAlignmentStore, useFilterOrderStore } from "../../chips";
import { useLangStore } from "../../i18n/langStore";
import { useShortcutsStore } from "../../shortcuts/shortcutsStore";
import { useSettingsStore } from "../../theme/settingsStore";

/** Brings every store the settings window shows in line with local storage and the shell. */
export function hydrateSettingsStores(): void {
  void useSettingsStore.getState().hydrate();
  useLangStore.getState().hydrate();
  void useShortcutsStore.getState().hydrate();
  useChipAlignmentStore.getState().hydrate();
  useFilterOrderStore.getState().hydrate();
}
