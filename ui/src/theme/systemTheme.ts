import type { SettingsApi } from "./settingsStore";
import { osTheme, setDataTheme } from "./resolve";

/** Draws `value` when this window follows the system theme. */
export function followSystem(api: SettingsApi, value: string): void {
  if (api.getState().theme !== "system") return;
  setDataTheme(value);
  api.setState({ resolved: value });
}

/** With the theme "system", takes the framework's answer for this window. */
export async function refineSystemTheme(api: SettingsApi): Promise<void> {
  if (api.getState().theme !== "system") return;
  const answer = await osTheme();
  // The user may have chosen another theme while the framework answered.
  followSystem(api, answer);
}
