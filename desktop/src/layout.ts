// Where the simulated desktop sits in the browser window: the monitors' bounding box, scaled to
// fit, and the conversions between page and desktop coordinates.
import type { Monitor, Rect } from "./screen";

export interface Fit {
  origin: [number, number]; // the desktop coordinates of the box's top-left corner
  size: [number, number]; // the box in desktop pixels
  scale: number; // page pixels per desktop pixel
  offset: [number, number]; // the box's top-left corner on the page, centred
}

export function bounds(monitors: Monitor[]): Rect {
  if (monitors.length === 0) return [0, 0, 0, 0];
  return monitors.reduce<Rect>(
    (box, { rect }) => [
      Math.min(box[0], rect[0]),
      Math.min(box[1], rect[1]),
      Math.max(box[2], rect[2]),
      Math.max(box[3], rect[3]),
    ],
    [...monitors[0].rect],
  );
}

export function fit(monitors: Monitor[], viewWidth: number, viewHeight: number): Fit {
  const [left, top, right, bottom] = bounds(monitors);
  const width = right - left;
  const height = bottom - top;
  const scale = width > 0 && height > 0 ? Math.min(viewWidth / width, viewHeight / height) : 1;
  return {
    origin: [left, top],
    size: [width, height],
    scale,
    offset: [(viewWidth - width * scale) / 2, (viewHeight - height * scale) / 2],
  };
}

// A point of the page (clientX, clientY) on the desktop, in whole pixels.
export function toDesktop(layout: Fit, x: number, y: number): [number, number] {
  return [
    Math.round((x - layout.offset[0]) / layout.scale + layout.origin[0]),
    Math.round((y - layout.offset[1]) / layout.scale + layout.origin[1]),
  ];
}

// A point inside a window's frame, whose page is laid out 1:1 in desktop pixels divided by the
// monitor's scale factor.
export function frameToDesktop(rect: Rect, monitorScale: number, x: number, y: number): [number, number] {
  return [Math.round(rect[0] + x * monitorScale), Math.round(rect[1] + y * monitorScale)];
}

// The monitor that holds most of `rect`, the primary one when none does.
export function monitorOf(monitors: Monitor[], rect: Rect): Monitor | undefined {
  let best: Monitor | undefined = monitors[0];
  let bestArea = 0;
  for (const monitor of monitors) {
    const m = monitor.rect;
    const width = Math.min(m[2], rect[2]) - Math.max(m[0], rect[0]);
    const height = Math.min(m[3], rect[3]) - Math.max(m[1], rect[1]);
    const area = width > 0 && height > 0 ? width * height : 0;
    if (area > bestArea) {
      best = monitor;
      bestArea = area;
    }
  }
  return best;
}
