import type { Transition, Variants } from "motion/react";

export const OPEN = "open";
export const CLOSED = "closed";

const opening: Transition = { duration: 0.14, ease: [0.16, 1, 0.3, 1] };
const closing: Transition = { duration: 0.11, ease: [0.32, 0, 0.67, 0] };

// The whole content box scales about its top centre.
export const poses: Variants = {
  [OPEN]: { scale: 1, opacity: 1, y: 0, transition: opening },
  [CLOSED]: { scale: 0.96, opacity: 0, y: -6, transition: closing },
};
