export type Placement = "bottom" | "top";

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

const MARGIN = 6;

/**
 * Where a tooltip of `size` goes next to `anchor` in a window of `view`: on the preferred side
 * unless it would come closer than 6 px to that window edge, centred on the anchor and kept 6 px
 * inside both side edges (the left one winning when the tooltip is wider than the window).
 */
export function placeTooltip(
  anchor: Box,
  size: { width: number; height: number },
  view: { width: number; height: number },
  preferred: Placement,
): { left: number; top: number; placement: Placement } {
  const anchorBottom = anchor.top + anchor.height;
  let placement = preferred;
  if (preferred === "bottom" && anchorBottom + MARGIN + size.height > view.height - MARGIN) placement = "top";
  if (preferred === "top" && anchor.top - MARGIN - size.height < MARGIN) placement = "bottom";
  const centred = anchor.left + anchor.width / 2 - size.width / 2;
  const left = Math.max(MARGIN, Math.min(centred, view.width - MARGIN - size.width));
  const top = placement === "bottom" ? anchorBottom + MARGIN : anchor.top - MARGIN - size.height;
  return { left, top, placement };
}
