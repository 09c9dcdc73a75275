import { currentWindow } from "../bridge/window";

export type ResolvedTheme = "dark" | "light";

const LIGHT_QUERY = "(prefers-color-scheme: light)";

/** Whether the page's media query says the system is light; false where it cannot be asked. */
export function prefersLight(): boolean {
  try {
    return typeof window.matchMedia === "function" && window.matchMedia(LIGHT_QUERY).matches;
  } catch {
    return false;
  }
}

/** "system" becomes the media query's answer; any other text is returned unchanged. */
export function resolveTheme(theme: string): string {
  if (theme !== "system") return theme;
  return prefersLight() ? "light" : "dark";
}

export function setDataTheme(value: string): void {
  document.documentElement.setAttribute("data-theme", value);
}

export function applyTheme(theme: string): void {
  setDataTheme(resolveTheme(theme));
}

/** The theme the framework reports for this window, else the media query's answer. */
export async function osTheme(): Promise<ResolvedTheme> {
  try {
    const answer = await currentWindow().theme();
    if (answer === "light" || answer === "dark") return answer;
  } catch (error) {
    console.warn("os theme query failed", error);
  }
  return prefersLight() ? "light" : "dark";
}

/** Calls `onChange` whenever the media query's answer changes; returns the detach. */
export function watchPrefersLight(onChange: () => void): () => void {
  if (typeof window.matchMedia !== "function") return () => {};
  const query = window.matchMedia(LIGHT_QUERY);
  query.addEventListener("change", onChange);
  return () => query.removeEventListener("change", onChange);
}
