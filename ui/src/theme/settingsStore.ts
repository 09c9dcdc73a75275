import { create, type StoreApi } from "zustand";

import { readStored } from "../storage/local";
import { hydrateSettings } from "./hydrate";
import { readPageSettings, type PageSettings } from "./pageSettings";
import { applyTheme, resolveTheme } from "./resolve";
import { settingsSetters, type SettingsSetters } from "./setters";

export interface SettingsFields extends PageSettings {
  /** The theme as drawn: "dark" or "light" (a stored unknown theme passes through). */
  resolved: string;
}

export interface SettingsStore extends SettingsFields, SettingsSetters {
  /** Brings the store in line with local storage and the shell; installs the listeners once. */
  hydrate(): Promise<void>;
}

export type SettingsApi = StoreApi<SettingsStore>;

function fieldsAtLoad(): SettingsFields {
  const settings = readPageSettings(readStored);
  try {
    // The start-up script already did this; the page's code does it once more before any view.
    applyTheme(settings.theme);
  } catch {
    // The attribute stays as the start-up script left it.
  }
  return { ...settings, resolved: resolveTheme(settings.theme) };
}

export const useSettingsStore = create<SettingsStore>()((_set, _get, api) => ({
  ...fieldsAtLoad(),
  ...settingsSetters(api),
  hydrate: () => hydrateSettings(api),
}));
