import { storageKeys } from "../storage/keys";
import { storedFlag, writeStored } from "../storage/local";
import type { Subscription } from "../sync/listeners";
import { pageEvents } from "../sync/pageEvents";
import { isThreshold } from "./pageSettings";
import { applyTheme, resolveTheme } from "./resolve";
import type { SettingsApi, SettingsFields } from "./settingsStore";
import { followSystem, refineSystemTheme } from "./systemTheme";

// What a window does with another window's setting: local storage, then its store. It never
// invokes a command or sends an event of its own, so the change does not echo between windows.

type Flag = "soundEnabled" | "linkPreviewsEnabled" | "monitoringEnabled";

function flagListener(api: SettingsApi, event: string, key: (typeof storageKeys)[keyof typeof storageKeys], field: Flag): Subscription {
  return [
    event,
    ({ payload }) => {
      const on = Boolean(payload);
      writeStored(key, storedFlag(on));
      api.setState({ [field]: on } as Pick<SettingsFields, Flag>);
    },
  ];
}

function kindAndValue(payload: unknown): { kind: unknown; value: unknown } {
  if (typeof payload !== "object" || payload === null) return { kind: undefined, value: undefined };
  const { kind, value } = payload as Record<string, unknown>;
  return { kind, value };
}

function onNotificationsChanged(api: SettingsApi, payload: unknown): void {
  const { kind, value } = kindAndValue(payload);
  if (kind === "enabled" && typeof value === "boolean") {
    writeStored(storageKeys.notifications, storedFlag(value));
    api.setState({ notificationsEnabled: value });
  } else if (kind === "position" && typeof value === "string") {
    writeStored(storageKeys.notificationPosition, value);
    api.setState({ notificationPosition: value });
  } else if (kind === "max" && typeof value === "number") {
    writeStored(storageKeys.notificationMax, String(value));
    api.setState({ notificationMaxCount: value });
  }
}

function onExpiringInboxChanged(api: SettingsApi, payload: unknown): void {
  const { kind, value } = kindAndValue(payload);
  if (kind === "enabled" && typeof value === "boolean") {
    writeStored(storageKeys.expiringInboxEnabled, storedFlag(value));
    api.setState({ expiringInboxEnabled: value });
  } else if (kind === "threshold" && isThreshold(value)) {
    writeStored(storageKeys.expiringInboxThreshold, String(value));
    api.setState({ expiringInboxThreshold: value });
  }
}

/** The eight cross-window listeners of the settings, in the order they are attached. */
export function receiveSettings(api: SettingsApi): Subscription[] {
  return [
    [
      pageEvents.themeChanged,
      ({ payload }) => {
        if (typeof payload !== "string") return;
        writeStored(storageKeys.theme, payload);
        applyTheme(payload);
        api.setState({ theme: payload, resolved: resolveTheme(payload) });
        void refineSystemTheme(api);
      },
    ],
    [pageEvents.osThemeChanged, ({ payload }) => followSystem(api, payload === "light" ? "light" : "dark")],
    flagListener(api, pageEvents.soundChanged, storageKeys.sound, "soundEnabled"),
    [
      pageEvents.soundPresetChanged,
      ({ payload }) => {
        if (typeof payload !== "string") return;
        writeStored(storageKeys.soundPreset, payload);
        api.setState({ soundPreset: payload });
      },
    ],
    flagListener(api, pageEvents.linkPreviewsChanged, storageKeys.linkPreviews, "linkPreviewsEnabled"),
    flagListener(api, pageEvents.monitoringChanged, storageKeys.monitoring, "monitoringEnabled"),
    [pageEvents.notificationsChanged, ({ payload }) => onNotificationsChanged(api, payload)],
    [pageEvents.expiringInboxChanged, ({ payload }) => onExpiringInboxChanged(api, payload)],
  ];
}
