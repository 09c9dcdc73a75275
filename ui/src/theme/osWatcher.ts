import { currentWindow } from "../bridge/window";
import { announce } from "../sync/bestEffort";
import { pageEvents } from "../sync/pageEvents";
import { osTheme, watchPrefersLight } from "./resolve";
import type { SettingsApi } from "./settingsStore";
import { followSystem } from "./systemTheme";

let detachWatcher: (() => void) | undefined;

function onFrameworkTheme(api: SettingsApi, reported: unknown): void {
  const value = reported === "light" ? "light" : "dark";
  followSystem(api, value);
  // Every window that hears the change tells the others, so windows that missed it catch up.
  void announce(pageEvents.osThemeChanged, value, "os-theme emit failed");
}

/**
 * Watches this window's theme as the framework reports it, in place of any earlier watcher; where
 * that cannot be attached, the media query stands in for it.
 */
export function replaceOsThemeWatcher(api: SettingsApi): void {
  detachWatcher?.();
  detachWatcher = undefined;
  try {
    detachWatcher = currentWindow().onThemeChanged((theme) => onFrameworkTheme(api, theme));
  } catch (error) {
    console.warn("os theme watcher unavailable; following the media query", error);
    detachWatcher = watchPrefersLight(() => {
      if (api.getState().theme !== "system") return;
      void osTheme().then((answer) => followSystem(api, answer));
    });
  }
}
