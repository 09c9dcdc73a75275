import { EyeOff, Funnel, Languages, LayoutGrid, RefreshCw, Search, Settings, Sun } from "lucide-react";

import type { Translate } from "../../../i18n/langStore";
import { displayCombo } from "../../../shortcuts/combo";
import type { ShortcutId, ShortcutMap } from "../../../shortcuts/defaults";
import { separatorRow, type MenuRow } from "../../../widgets/menuRow";

export interface BackgroundMenuState {
  compact: boolean;
  theme: string;
  lang: string;
  shortcuts: ShortcutMap;
  t: Translate;
}

export interface BackgroundMenuActions {
  refresh(): void;
  toggleSearch(): void;
  toggleView(): void;
  toggleFilter(): void;
  setTheme(theme: string): void;
  setLang(lang: string): void;
  openSettings(): void;
  hide(): void;
}

// Language names are written in their own language, never translated.
const languages = [
  ["en", "English"],
  ["ru", "Русский"],
  ["uz", "O'zbekcha"],
] as const;

const themes = ["light", "dark", "system"] as const;

/** The rows of the menu that a right click on the dock's background opens. */
export function backgroundMenuRows(state: BackgroundMenuState, actions: BackgroundMenuActions): MenuRow[] {
  const { t, shortcuts } = state;
  const hint = (id: ShortcutId) => (shortcuts[id] ? { shortcut: displayCombo(shortcuts[id]) } : {});
  return [
    { id: "refresh", label: t("dock.refresh"), icon: RefreshCw, ...hint("window.refresh"), onSelect: actions.refresh },
    { id: "search", label: t("dock.search"), icon: Search, ...hint("window.toggleSearch"), onSelect: actions.toggleSearch },
    { id: "compact", label: t("dock.compactMode"), icon: LayoutGrid, checked: state.compact, ...hint("window.toggleView"), onSelect: actions.toggleView },
    { id: "filter", label: t("dock.filter"), icon: Funnel, ...hint("window.toggleFilter"), onSelect: actions.toggleFilter },
    separatorRow("sep1"),
    {
      id: "theme",
      label: t("dock.theme"),
      icon: Sun,
      submenu: themes.map((theme) => ({ id: `theme-${theme}`, label: t(`dock.theme.${theme}`), checked: state.theme === theme, onSelect: () => actions.setTheme(theme) })),
    },
    {
      id: "language",
      label: t("dock.language"),
      icon: Languages,
      submenu: languages.map(([code, name]) => ({ id: `lang-${code}`, label: name, checked: state.lang === code, onSelect: () => actions.setLang(code) })),
    },
    separatorRow("sep2"),
    { id: "settings", label: t("dock.settings"), icon: Settings, ...hint("window.openSettings"), onSelect: actions.openSettings },
    separatorRow("sep3"),
    { id: "hide", label: t("dock.hide"), icon: EyeOff, ...hint("dock.toggle"), onSelect: actions.hide },
  ];
}
