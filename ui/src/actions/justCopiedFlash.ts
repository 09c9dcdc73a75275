export const FLASH_MS = 700;

export interface CopyFlash {
  /** Marks the strip's card at `index` as just copied for 700 ms; again restarts the time. */
  flash(index: number): void;
  dispose(): void;
}

// The style sheet draws the mark as a short emerald ring. Key-triggered copies use it.
export function createCopyFlash(strip: () => HTMLElement | null): CopyFlash {
  const timers = new Map<number, ReturnType<typeof setTimeout>>();
  const cell = (index: number) => strip()?.querySelector<HTMLElement>(`[data-idx="${index}"]`) ?? null;
  return {
    flash(index) {
      const element = cell(index);
      if (!element) return;
      clearTimeout(timers.get(index));
      element.setAttribute("data-just-copied", "1");
      timers.set(
        index,
        setTimeout(() => {
          timers.delete(index);
          cell(index)?.removeAttribute("data-just-copied");
        }, FLASH_MS),
      );
    },
    dispose() {
      for (const timer of timers.values()) clearTimeout(timer);
      timers.clear();
    },
  };
}
