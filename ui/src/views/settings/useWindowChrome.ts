import { useEffect } from "react";

import { invoke, ownLabel } from "../../bridge/ipc";
import { currentWindow } from "../../bridge/window";
import { useLangStore } from "../../i18n/langStore";
import { useSettingsStore } from "../../theme/settingsStore";
import { consoleOnFailure } from "./consoleOnFailure";
import { titlebarColors, windowThemeFor } from "./titlebarColors";

// The native frame follows the page's theme; the window's title is set once, in the language the
// page loaded with.
export function useWindowChrome(): void {
  const theme = useSettingsStore((state) => state.theme);
  const resolved = useSettingsStore((state) => state.resolved);

  useEffect(() => {
    consoleOnFailure("setTheme failed", () => currentWindow().setTheme(windowThemeFor(theme)));
    consoleOnFailure("set_titlebar_colors failed", () =>
      invoke("set_titlebar_colors", { label: ownLabel(), ...titlebarColors(resolved) }),
    );
  }, [theme, resolved]);

  useEffect(() => {
    const { t } = useLangStore.getState();
    consoleOnFailure("setTitle failed", () => currentWindow().setTitle(`Quorbin — ${t("settings.title")}`));
  }, []);
}
