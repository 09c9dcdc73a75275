import {
  cloneElement,
  useCallback,
  useEffect,
  useLayoutEffect,
  useRef,
  useState,
  type FocusEvent,
  type HTMLAttributes,
  type MouseEvent,
  type ReactElement,
} from "react";
import { createPortal } from "react-dom";

import { placeTooltip, type Placement } from "./tooltipPlacement";

type Wrapped = ReactElement<HTMLAttributes<HTMLElement>>;

export interface TooltipProps {
  label: string;
  /** A combo as `displayCombo` shows it. */
  shortcut?: string;
  placement?: Placement;
  delay?: number;
  children: Wrapped;
}

interface Spot {
  left: number;
  top: number;
  placement: Placement;
}

/** A hover label for the one element it wraps, whose own handlers keep working. */
export function Tooltip({ label, shortcut, placement = "bottom", delay = 350, children }: TooltipProps) {
  const [anchor, setAnchor] = useState<HTMLElement | null>(null);
  const [spot, setSpot] = useState<Spot | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const tip = useRef<HTMLDivElement>(null);

  const cancel = useCallback(() => {
    clearTimeout(timer.current);
    timer.current = undefined;
  }, []);

  const hide = useCallback(() => {
    cancel();
    setAnchor(null);
    setSpot(null);
  }, [cancel]);

  const start = useCallback(
    (element: HTMLElement) => {
      cancel();
      timer.current = setTimeout(() => setAnchor(element), delay);
    },
    [cancel, delay],
  );

  useEffect(() => cancel, [cancel]);

  useLayoutEffect(() => {
    if (!anchor) return;
    const measure = () => {
      const box = tip.current?.getBoundingClientRect();
      if (!box) return;
      const rect = anchor.getBoundingClientRect();
      setSpot(placeTooltip(rect, box, { width: window.innerWidth, height: window.innerHeight }, placement));
    };
    measure();
    window.addEventListener("scroll", measure, true);
    window.addEventListener("resize", measure);
    return () => {
      window.removeEventListener("scroll", measure, true);
      window.removeEventListener("resize", measure);
    };
  }, [anchor, placement]);

  const own = children.props;
  const trigger = cloneElement(children, {
    onMouseEnter: (event: MouseEvent<HTMLElement>) => {
      own.onMouseEnter?.(event);
      start(event.currentTarget);
    },
    onFocus: (event: FocusEvent<HTMLElement>) => {
      own.onFocus?.(event);
      start(event.currentTarget);
    },
    onMouseLeave: (event: MouseEvent<HTMLElement>) => {
      own.onMouseLeave?.(event);
      hide();
    },
    onBlur: (event: FocusEvent<HTMLElement>) => {
      own.onBlur?.(event);
      hide();
    },
    onClick: (event: MouseEvent<HTMLElement>) => {
      own.onClick?.(event);
      hide();
    },
  });

  return (
    <>
      {trigger}
      {anchor &&
        createPortal(
          <div
            ref={tip}
            role="tooltip"
            data-placement={spot?.placement ?? placement}
            className="pc-tooltip pointer-events-none fixed z-[10000] flex items-center gap-1.5 whitespace-nowrap rounded-md px-2 py-1 text-[11px] font-medium"
            // Drawn invisible until measured, so it never shows in the wrong place.
            style={{ left: spot?.left ?? 0, top: spot?.top ?? 0, visibility: spot ? "visible" : "hidden" }}
          >
            <span>{label}</span>
            {shortcut && <kbd className="pc-tooltip-kbd rounded px-1 font-mono text-[10px]">{shortcut}</kbd>}
          </div>,
          document.body,
        )}
    </>
  );
}
