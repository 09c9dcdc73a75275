import { useChipAlignmentStore, useFilterOrderStore } from "../../../chips";
import { useSettingsStore } from "../../../theme/settingsStore";
import type { Autostart } from "./useAutostart";
import type { PasteMode } from "./usePasteMode";

/**
 * Every option of the General section back to its default, the language excepted. Start at login
 * is switched off first; the rest is started together.
 */
export async function resetGeneral(autostart: Autostart, setPasteMode: (mode: PasteMode) => void): Promise<void> {
  await autostart.disable();
  const settings = useSettingsStore.getState();
  void settings.setMonitoringEnabled(true);
  setPasteMode("original");
  void settings.setSoundEnabled(false);
  void settings.setSoundPreset("default");
  void settings.setLinkPreviewsEnabled(true);
  void settings.setNotificationsEnabled(true);
  void settings.setNotificationPosition("top-right");
  void settings.setNotificationMaxCount(3);
  void settings.setTheme("system");
  void useChipAlignmentStore.getState().setAlignment("left");
  void useFilterOrderStore.getState().reset();
}
