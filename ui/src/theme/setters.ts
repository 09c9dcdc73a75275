import { storageKeys, type StorageKey } from "../storage/keys";
import { invoke } from "../bridge/ipc";
import { readStored, removeStored, storedFlag, writeStored } from "../storage/local";
import { announce, invokeIgnoringFailure } from "../sync/bestEffort";
import { pageEvents } from "../sync/pageEvents";
import { clampMaxCount, thresholdOrDefault, type NotificationPosition } from "./pageSettings";
import { applyTheme, resolveTheme } from "./resolve";
import type { SettingsApi, SettingsFields } from "./settingsStore";
import { refineSystemTheme } from "./systemTheme";

export interface SettingsSetters {
  setTheme(theme: string): Promise<void>;
  setSoundEnabled(enabled: boolean): Promise<void>;
  setSoundPreset(name: string): Promise<void>;
  setLinkPreviewsEnabled(enabled: boolean): Promise<void>;
  setNotificationsEnabled(enabled: boolean): Promise<void>;
  setNotificationPosition(position: NotificationPosition): Promise<void>;
  setNotificationMaxCount(count: number): Promise<void>;
  /** Resolves false, with everything as it was, when the shell refused the switch. */
  setMonitoringEnabled(enabled: boolean): Promise<boolean>;
  setExpiringInboxEnabled(enabled: boolean): Promise<void>;
  setExpiringInboxThreshold(days: number): Promise<void>;
}

interface Change {
  key: StorageKey;
  stored: string;
  fields: Partial<SettingsFields>;
  command?: { name: string; args?: object; afterEvent?: boolean };
  event: string;
  payload: unknown;
  warning: string;
}

// Local storage, then the store, then the shell, then the other windows; a failing command or
// event leaves the steps before it in place.
async function commit(api: SettingsApi, change: Change): Promise<void> {
  writeStored(change.key, change.stored);
  api.setState(change.fields);
  const { command } = change;
  if (command && !command.afterEvent) await invokeIgnoringFailure(command.name, command.args);
  await announce(change.event, change.payload, change.warning);
  if (command?.afterEvent) await invokeIgnoringFailure(command.name, command.args);
}

function notificationsChange(kind: string, value: unknown): { event: string; payload: unknown } {
  return { event: pageEvents.notificationsChanged, payload: { kind, value } };
}

function expiringInboxChange(kind: string, value: unknown): { event: string; payload: unknown } {
  return { event: pageEvents.expiringInboxChanged, payload: { kind, value } };
}

export function settingsSetters(api: SettingsApi): SettingsSetters {
  return {
    async setTheme(theme) {
      writeStored(storageKeys.theme, theme);
      applyTheme(theme);
      api.setState({ theme, resolved: resolveTheme(theme) });
      await refineSystemTheme(api);
      await announce(pageEvents.themeChanged, theme, "theme emit failed");
    },
    setSoundEnabled: (enabled) =>
      commit(api, {
        key: storageKeys.sound,
        stored: storedFlag(enabled),
        fields: { soundEnabled: enabled },
        command: { name: "set_sound_enabled", args: { enabled } },
        event: pageEvents.soundChanged,
        payload: enabled,
        warning: "sound-enabled emit failed",
      }),
    setSoundPreset: (name) =>
      commit(api, {
        key: storageKeys.soundPreset,
        stored: name,
        fields: { soundPreset: name },
        event: pageEvents.soundPresetChanged,
        payload: name,
        warning: "sound-preset emit failed",
      }),
    setLinkPreviewsEnabled: (enabled) =>
      commit(api, {
        key: storageKeys.linkPreviews,
        stored: storedFlag(enabled),
        fields: { linkPreviewsEnabled: enabled },
        command: { name: "set_link_previews_enabled", args: { enabled } },
        event: pageEvents.linkPreviewsChanged,
        payload: enabled,
        warning: "link-previews emit failed",
      }),
    setNotificationsEnabled: (enabled) =>
      commit(api, {
        key: storageKeys.notifications,
        stored: storedFlag(enabled),
        fields: { notificationsEnabled: enabled },
        ...notificationsChange("enabled", enabled),
        warning: "notify-enabled emit failed",
      }),
    setNotificationPosition: (position) =>
      commit(api, {
        key: storageKeys.notificationPosition,
        stored: position,
        fields: { notificationPosition: position },
        command: { name: "reposition_notifications_window", afterEvent: true },
        ...notificationsChange("position", position),
        warning: "notify-position emit failed",
      }),
    setNotificationMaxCount(count) {
      const clamped = clampMaxCount(count);
      return commit(api, {
        key: storageKeys.notificationMax,
        stored: String(clamped),
        fields: { notificationMaxCount: clamped },
        ...notificationsChange("max", clamped),
        warning: "notify-max emit failed",
      });
    },
    // Unlike the other switches, a refused one is undone: the page would otherwise report a pause
    // while the shell goes on capturing.
    async setMonitoringEnabled(enabled) {
      const before = { stored: readStored(storageKeys.monitoring), enabled: api.getState().monitoringEnabled };
      writeStored(storageKeys.monitoring, storedFlag(enabled));
      api.setState({ monitoringEnabled: enabled });
      try {
        await invoke("set_monitoring_enabled", { enabled });
      } catch (error) {
        console.warn("set_monitoring_enabled failed", error);
        if (before.stored === null) removeStored(storageKeys.monitoring);
        else writeStored(storageKeys.monitoring, before.stored);
        api.setState({ monitoringEnabled: before.enabled });
        return false;
      }
      await announce(pageEvents.monitoringChanged, enabled, "monitoring emit failed");
      return true;
    },
    setExpiringInboxEnabled: (enabled) =>
      commit(api, {
        key: storageKeys.expiringInboxEnabled,
        stored: storedFlag(enabled),
        fields: { expiringInboxEnabled: enabled },
        ...expiringInboxChange("enabled", enabled),
        warning: "expiring-inbox emit failed",
      }),
    setExpiringInboxThreshold(days) {
      const threshold = thresholdOrDefault(days);
      return commit(api, {
        key: storageKeys.expiringInboxThreshold,
        stored: String(threshold),
        fields: { expiringInboxThreshold: threshold },
        ...expiringInboxChange("threshold", threshold),
        warning: "expiring-inbox-threshold emit failed",
      });
    },
  };
}
