import { useEffect, useState } from "react";

/** How often the clock ticks while the dock stays shown. */
export const DOCK_CLOCK_MS = 60_000;

/**
 * A tick that the cards take among what draws them again, so that their ages ("22s", "3m") are
 * current: a new one at every showing of the dock (`shows` counts them) and, while the dock stays
 * shown, every minute. A hidden dock does not tick.
 */
export function useDockClock(visible: boolean, shows: number): number {
  const [tick, setTick] = useState(0);
  useEffect(() => {
    if (!visible) return;
    const advance = () => setTick((current) => current + 1);
    advance();
    const timer = setInterval(advance, DOCK_CLOCK_MS);
    return () => clearInterval(timer);
  }, [visible, shows]);
  return tick;
}
