/**
 * The button inside `panel` that holds the focus, or null when the focus is on no button of it:
 * Enter on a dialog acts as its focused button would, so that Enter after a Tab to Cancel cancels.
 */
export function focusedButtonIn(panel: Element | null, focused: Element | null): HTMLButtonElement | null {
  if (!panel || !(focused instanceof HTMLButtonElement) || !panel.contains(focused)) return null;
  return focused;
}
