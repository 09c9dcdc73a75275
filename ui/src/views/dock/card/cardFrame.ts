// The border and ring of a card, first rule that applies: pinned, queued, selected, any other.
const AMBER = "#FBBF24";
const ACCENT = "#0EA5E9";

export interface FrameState {
  pinned: boolean;
  queued: boolean;
  selected: boolean;
}

export interface FrameStyle {
  borderColor: string;
  /** The ring, as a box shadow; none for a plain card. */
  ring?: string;
  /** Draws the hover background without the pointer over it. */
  raised: boolean;
  /** A plain card's border follows the hover. */
  plain: boolean;
}

/** How far the widest ring reaches outside the card; the strip's slots leave this much room. */
export const WIDEST_RING = 3;

const ring = (width: number, color: string, alpha: number) =>
  `0 0 0 ${width}px ${color}${Math.round(alpha * 255)
    .toString(16)
    .padStart(2, "0")}`;

export function cardFrame({ pinned, queued, selected }: FrameState): FrameStyle {
  if (pinned)
    return selected
      ? { borderColor: AMBER, ring: ring(WIDEST_RING, AMBER, 0.7), raised: false, plain: false }
      : { borderColor: `${AMBER}99`, ring: ring(1, AMBER, 0.3), raised: false, plain: false };
  if (queued) return { borderColor: ACCENT, ring: selected ? ring(WIDEST_RING, ACCENT, 0.7) : ring(2, ACCENT, 0.4), raised: true, plain: false };
  if (selected) return { borderColor: ACCENT, ring: ring(WIDEST_RING, ACCENT, 0.4), raised: true, plain: false };
  return { borderColor: "var(--card-border)", raised: false, plain: true };
}
