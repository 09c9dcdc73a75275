import { describe, expect, it } from "vitest";

import type { NotifyPayload } from "../../notify/notify";
import { noteRequest, repeatKey, unexpired, untilNextExpiry, withToast, newest, type SeenRequest, type Toast } from "./toastRules";

const copied: NotifyPayload = { kind: "copy", title: "Copied", subtitle: "hello" };

// Sends `requests` ([key, at]) through one memory; answers which were new.
function shown(requests: Array<[string, number]>): boolean[] {
  let memory: SeenRequest[] = [];
  return requests.map(([key, at]) => {
    const noted = noteRequest(memory, key, at);
    memory = noted.memory;
    return noted.isNew;
  });
}

function toast(id: number, startedAt = 0): Toast {
  return { kind: "copy", title: `toast ${id}`, id, startedAt };
}

describe("repeated requests", () => {
  it("are keyed by kind, title and subtitle, an absent subtitle as empty text", () => {
    expect(repeatKey(copied)).toBe("copy|Copied|hello");
    expect(repeatKey({ kind: "pin", title: "Pinned" })).toBe("pin|Pinned|");
    expect(repeatKey({ kind: "pin", title: "Pinned", subtitle: "" })).toBe(repeatKey({ kind: "pin", title: "Pinned" }));
  });

  it.each([
    ["twice within 1.5 s shows one", [["a", 0], ["a", 1000]], [true, false]],
    ["again 1.6 s after the first shows a second", [["a", 0], ["a", 1600]], [true, true]],
    ["exactly 1.5 s after the first is still a repeat", [["a", 0], ["a", 1500]], [true, false]],
    ["a repeat does not extend the window", [["a", 0], ["a", 1000], ["a", 1600]], [true, false, true]],
    ["different texts are each shown", [["a", 0], ["b", 10], ["c", 20]], [true, true, true]],
  ] as Array<[string, Array<[string, number]>, boolean[]]>)("%s", (_, requests, expected) => {
    expect(shown(requests)).toEqual(expected);
  });

  it("forget the oldest of nine different requests at once, so its text can show again", () => {
    const nine = Array.from({ length: 9 }, (_, i): [string, number] => [`k${i}`, i * 10]);
    expect(shown([...nine, ["k0", 100], ["k2", 110]])).toEqual([...nine.map(() => true), true, false]);
  });

  it("keep at most eight entries, oldest first", () => {
    let memory: SeenRequest[] = [];
    for (let i = 0; i < 12; i++) memory = noteRequest(memory, `k${i}`, i).memory;
    expect(memory.map((seen) => seen.key)).toEqual(["k4", "k5", "k6", "k7", "k8", "k9", "k10", "k11"]);
  });
});

describe("the count limit", () => {
  it("drops the oldest toasts to make room for a new one", () => {
    const three = [toast(1), toast(2), toast(3)];
    expect(withToast(three, toast(4), 3).map((t) => t.id)).toEqual([2, 3, 4]);
    expect(withToast(three, toast(4), 1).map((t) => t.id)).toEqual([4]);
    expect(withToast([toast(1)], toast(2), 3).map((t) => t.id)).toEqual([1, 2]);
  });

  it("keeps the newest when the maximum is lowered", () => {
    const five = [1, 2, 3, 4, 5].map((id) => toast(id));
    expect(newest(five, 2).map((t) => t.id)).toEqual([4, 5]);
    expect(newest(five, 5)).toEqual(five);
  });
});

describe("expiry", () => {
  it("waits for the oldest toast, never less than nothing", () => {
    expect(untilNextExpiry([], 0)).toBeUndefined();
    expect(untilNextExpiry([toast(1, 2000), toast(2, 1000)], 3000)).toBe(3000);
    expect(untilNextExpiry([toast(1, 0)], 9000)).toBe(0);
  });

  it("keeps each toast for 5 s from its own acceptance", () => {
    const list = [toast(1, 0), toast(2, 1200)];
    expect(unexpired(list, 4999).map((t) => t.id)).toEqual([1, 2]);
    expect(unexpired(list, 5000).map((t) => t.id)).toEqual([2]);
    expect(unexpired(list, 6200)).toEqual([]);
  });
});
