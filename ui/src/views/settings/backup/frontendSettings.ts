import { useChipAlignmentStore, useFilterOrderStore } from "../../../chips";
import { useLangStore } from "../../../i18n/langStore";
import { storageKeys } from "../../../storage/keys";
import { readStored } from "../../../storage/local";
import { useSettingsStore } from "../../../theme/settingsStore";

/** The page's own settings that travel in a backup; the shell keeps them without looking inside. */
export interface FrontendSettings {
  theme: string | null;
  lang: string | null;
  filterOrder: string[] | null;
  chipAlignment: string | null;
}

function storedTextList(text: string | null): string[] | null {
  if (text === null) return null;
  try {
    const value: unknown = JSON.parse(text);
    return Array.isArray(value) && value.every((entry) => typeof entry === "string") ? value : null;
  } catch {
    return null;
  }
}

/** From local storage, shared by every window; the texts go as stored. */
export function buildFrontendSettings(): FrontendSettings {
  return {
    theme: readStored(storageKeys.theme),
    lang: readStored(storageKeys.lang),
    filterOrder: storedTextList(readStored(storageKeys.filterOrder)),
    chipAlignment: readStored(storageKeys.chipAlignment),
  };
}

const themes = ["dark", "light", "system"];
const languages = ["en", "uz", "ru"];
const alignments = ["left", "center"] as const;

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

// Each step runs whatever the one before it did.
async function step(failureText: string, apply: () => Promise<void>): Promise<void> {
  try {
    await apply();
  } catch (failure) {
    console.error(failureText, failure);
  }
}

/** Applies each known, valid key through its store, which tells the other windows; others pass. */
export async function applyFrontendSettings(value: unknown): Promise<void> {
  if (!isRecord(value)) return;
  const { theme, lang, filterOrder, chipAlignment } = value;
  if (typeof theme === "string" && themes.includes(theme)) {
    await step("import: setTheme failed", () => useSettingsStore.getState().setTheme(theme));
  }
  if (typeof lang === "string" && languages.includes(lang)) {
    await step("import: setLang failed", () => useLangStore.getState().setLang(lang));
  }
  if (Array.isArray(filterOrder) && filterOrder.length > 0) {
    await step("import: setOrder failed", () => useFilterOrderStore.getState().setOrder(filterOrder));
  }
  const alignment = alignments.find((candidate) => candidate === chipAlignment);
  if (alignment) await step("import: setAlignment failed", () => useChipAlignmentStore.getState().setAlignment(alignment));
}
