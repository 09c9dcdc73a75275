// The native frame's caption, caption text and border, as 0xRRGGBB, for each drawn theme.
export interface TitlebarColors {
  background: number;
  foreground: number;
  border: number;
}

const dark: TitlebarColors = { background: 0x0b1535, foreground: 0xe6e8ef, border: 0x1a2548 };
const light: TitlebarColors = { background: 0xe8ecf4, foreground: 0x1a1f33, border: 0xc9d0de };

/** A theme other than "light" is drawn with the dark variables, so its frame is dark too. */
export function titlebarColors(resolvedTheme: string): TitlebarColors {
  return resolvedTheme === "light" ? light : dark;
}

/** The framework's fixed window theme for a chosen theme; null follows the system. */
export function windowThemeFor(theme: string): "light" | "dark" | null {
  return theme === "light" || theme === "dark" ? theme : null;
}
