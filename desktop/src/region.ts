// A window's region (its rectangles in window coordinates) as a CSS clip path: outside it the
// window is neither drawn nor hit, so clicks reach what lies behind, as on Windows.
import type { Rect } from "./screen";

export function regionClipPath(region: Rect[] | null, scale = 1): string {
  if (region === null) return "none";
  if (region.length === 0) return "inset(50%)"; // an empty region shows nothing
  const px = (n: number) => Math.round((n / scale) * 1000) / 1000;
  const shapes = region.map(([l, t, r, b]) => `M${px(l)} ${px(t)}H${px(r)}V${px(b)}H${px(l)}Z`);
  return `path('${shapes.join("")}')`;
}
