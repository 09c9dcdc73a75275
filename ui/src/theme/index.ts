// The page's settings: the store of each window and the theme functions.
export { useSettingsStore, type SettingsFields, type SettingsStore } from "./settingsStore";
export { applyTheme, osTheme, resolveTheme, type ResolvedTheme } from "./resolve";
export { soundPresetNames, type NotificationPosition, type SoundPresetName } from "./pageSettings";
