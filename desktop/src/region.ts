// A window's region (its rectangles in window coordinates) as a CSS clip path: outside it the
// window is neither drawn nor hit, so clicks reach what lies behind, as on Windows.
import type { Rect } from "./screen";

export function regionClipPath(region: Rect[] | null): string {
  if (region === null) return "none";
  if (region.length === 0) return "inset(50%)"; // an empty region shows nothing
  const shapes = region.map(([l, t, r, b]) => `M${l} ${t}H${r}V${b}H${l}Z`);
  return `path('${shapes.join("")}')`;
}
