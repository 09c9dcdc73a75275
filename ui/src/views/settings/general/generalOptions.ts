import type { Translate } from "../../../i18n/langStore";
import { soundPresetNames } from "../../../theme";
import type { DropdownOption } from "../controls/Dropdown";
import type { PasteMode } from "./usePasteMode";

// Language names are written in their own language, so they read the same in every language.
export const languageOptions: ReadonlyArray<DropdownOption<string>> = [
  { value: "en", label: "English" },
  { value: "ru", label: "Русский" },
  { value: "uz", label: "O‘zbekcha" },
];

export const themeOptions = (t: Translate): Array<DropdownOption<string>> =>
  ["light", "dark", "system"].map((theme) => ({ value: theme, label: t(`dock.theme.${theme}`) }));

export const alignmentOptions = (t: Translate): Array<DropdownOption<"left" | "center">> => [
  { value: "left", label: t("settings.chipAlign.left") },
  { value: "center", label: t("settings.chipAlign.center") },
];

export const pasteModeOptions = (t: Translate): Array<DropdownOption<PasteMode>> => [
  { value: "original", label: t("paste.original") },
  { value: "plain", label: t("paste.plain") },
];

export const soundPresetOptions = (t: Translate): Array<DropdownOption<string>> =>
  soundPresetNames.map((name) => ({ value: name, label: t(`settings.sound.preset.${name}`) }));
