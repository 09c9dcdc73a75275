import { invoke } from "../bridge/ipc";
import { storageKeys } from "../storage/keys";
import { readStored, storedFlag, writeStored } from "../storage/local";
import { attachAll } from "../sync/listeners";
import { replaceOsThemeWatcher } from "./osWatcher";
import { onUnlessZero, readPageSettings, themeFrom } from "./pageSettings";
import { receiveSettings } from "./receiveSettings";
import { applyTheme, resolveTheme } from "./resolve";
import type { SettingsApi } from "./settingsStore";
import { refineSystemTheme } from "./systemTheme";

let listenersInstalled = false;

// The shell's answer wins; without one, the stored choice stands.
async function shellFlag(getter: string, stored: () => boolean): Promise<boolean> {
  try {
    const answer = await invoke<unknown>(getter);
    return typeof answer === "boolean" ? answer : stored();
  } catch {
    return stored();
  }
}

export async function hydrateSettings(api: SettingsApi): Promise<void> {
  const theme = themeFrom(readStored(storageKeys.theme));
  applyTheme(theme);
  const soundEnabled = await shellFlag("get_sound_enabled", () => readStored(storageKeys.sound) === "1");
  const linkPreviewsEnabled = await shellFlag("get_link_previews_enabled", () => onUnlessZero(readStored(storageKeys.linkPreviews)));
  const monitoringEnabled = await shellFlag("get_monitoring_enabled", () => onUnlessZero(readStored(storageKeys.monitoring)));
  const stored = readPageSettings(readStored);
  writeStored(storageKeys.sound, storedFlag(soundEnabled));
  writeStored(storageKeys.linkPreviews, storedFlag(linkPreviewsEnabled));
  writeStored(storageKeys.monitoring, storedFlag(monitoringEnabled));
  api.setState({
    ...stored,
    theme,
    resolved: resolveTheme(theme),
    soundEnabled,
    linkPreviewsEnabled,
    monitoringEnabled,
  });
  void refineSystemTheme(api);
  if (listenersInstalled) return;
  listenersInstalled = true;
  try {
    attachAll(receiveSettings(api));
  } catch (error) {
    // A later hydrate tries again.
    listenersInstalled = false;
    console.error("theme: cross-window listener install failed", error);
  }
  replaceOsThemeWatcher(api);
}
