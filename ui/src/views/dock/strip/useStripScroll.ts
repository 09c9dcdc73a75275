import { useVirtualizer } from "@tanstack/react-virtual";
import { useEffect, useLayoutEffect, useRef, useState, type RefObject } from "react";

export const CARD_SLOT = 220;
export const COMPACT_SLOT = 150;
export const LAYOUT_ANIMATION_MS = 320;
const START_PAD = 10;
const END_PAD = 16;

/** The larger of a wheel turn's two deltas, horizontal when its size is greater. */
export function wheelDelta(deltaX: number, deltaY: number): number {
  return Math.abs(deltaX) > Math.abs(deltaY) ? deltaX : deltaY;
}

/**
 * The strip's sideways virtualisation: fixed slots, the visible ones plus 5 on each side, the
 * wheel turned sideways, the selected card kept in view, and a short layout animation after a
 * switch between card and compact view.
 */
export function useStripScroll(scroller: RefObject<HTMLDivElement | null>, count: number, compact: boolean, selected: number) {
  const slot = compact ? COMPACT_SLOT : CARD_SLOT;
  const virtualizer = useVirtualizer({
    horizontal: true,
    count,
    getScrollElement: () => scroller.current,
    estimateSize: () => slot,
    overscan: 5,
    paddingStart: START_PAD,
    paddingEnd: END_PAD,
  });
  const [animating, setAnimating] = useState(false);
  const drawnCompact = useRef(compact);

  useLayoutEffect(() => {
    if (drawnCompact.current === compact) return;
    drawnCompact.current = compact;
    virtualizer.measure();
    setAnimating(true);
    const timer = setTimeout(() => setAnimating(false), LAYOUT_ANIMATION_MS);
    return () => clearTimeout(timer);
  }, [compact, virtualizer]);

  useEffect(() => {
    const element = scroller.current;
    if (!element || count === 0) return;
    const index = Math.min(selected, count - 1);
    const start = START_PAD + index * slot;
    // Moving as little as needed: nothing while the card is in view.
    if (start >= element.scrollLeft && start + slot <= element.scrollLeft + element.clientWidth) return;
    virtualizer.scrollToIndex(index, { align: "auto", behavior: "smooth" });
  }, [selected, count, slot, scroller, virtualizer]);

  useEffect(() => {
    const element = scroller.current;
    if (!element) return;
    const onWheel = (event: WheelEvent) => {
      const delta = wheelDelta(event.deltaX, event.deltaY);
      if (delta === 0) return;
      event.preventDefault();
      element.scrollLeft += delta;
    };
    element.addEventListener("wheel", onWheel, { passive: false });
    return () => element.removeEventListener("wheel", onWheel);
  }, [scroller]);

  return { virtualizer, slot, animating };
}
