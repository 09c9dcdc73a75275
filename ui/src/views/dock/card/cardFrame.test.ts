import { describe, expect, it } from "vitest";

import { cardFrame } from "./cardFrame";

describe("cardFrame", () => {
  it.each([
    // Pinned wins over queued.
    [{ pinned: true, queued: true, selected: true }, { borderColor: "#FBBF24", ring: "0 0 0 3px #FBBF24b3", raised: false }],
    [{ pinned: true, queued: true, selected: false }, { borderColor: "#FBBF2499", ring: "0 0 0 1px #FBBF244d", raised: false }],
    [{ pinned: false, queued: true, selected: true }, { borderColor: "#0EA5E9", ring: "0 0 0 3px #0EA5E9b3", raised: true }],
    [{ pinned: false, queued: true, selected: false }, { borderColor: "#0EA5E9", ring: "0 0 0 2px #0EA5E966", raised: true }],
    [{ pinned: false, queued: false, selected: true }, { borderColor: "#0EA5E9", ring: "0 0 0 3px #0EA5E966", raised: true }],
    [{ pinned: false, queued: false, selected: false }, { borderColor: "var(--card-border)", ring: undefined, raised: false }],
  ])("%j", (state, expected) => {
    const { ring, ...rest } = expected;
    const frame = cardFrame(state);
    expect(frame).toMatchObject(rest);
    expect(frame.ring).toBe(ring);
  });
});
