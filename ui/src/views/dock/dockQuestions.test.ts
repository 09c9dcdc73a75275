import { describe, expect, it, vi } from "vitest";

import { answered, ask, type Confirmation, type PendingConfirmations } from "./dockQuestions";

const clearHistory: Confirmation = { kind: "clearHistory" };
const emptyTrash: Confirmation = { kind: "emptyTrash" };
const purge = (ids: string[]): Confirmation => ({ kind: "purgeMany", ids, onConfirm: vi.fn() });
const kinds = (pending: PendingConfirmations) => pending.map((question) => question.kind);

describe("the dock's pending confirmations", () => {
  it("keeps the one opened first in front and shows the next once it closes", () => {
    const purgeTwo = purge(["a", "b"]);
    let pending = ask(ask([], purgeTwo), clearHistory);
    expect(pending[0]).toBe(purgeTwo);
    pending = ask(pending, emptyTrash);
    expect(kinds(pending)).toEqual(["purgeMany", "clearHistory", "emptyTrash"]);
    pending = answered(pending, "purgeMany");
    expect(kinds(pending)).toEqual(["clearHistory", "emptyTrash"]);
    pending = answered(pending, "clearHistory");
    expect(kinds(pending)).toEqual(["emptyTrash"]);
    expect(answered(pending, "emptyTrash")).toEqual([]);
  });

  it("leaves an open confirmation as it is when the same one is asked again", () => {
    const first = purge(["a"]);
    const pending = ask(ask([clearHistory], first), purge(["b", "c"]));
    expect(pending).toEqual([clearHistory, first]);
    expect(ask(pending, clearHistory)).toBe(pending);
  });

  it("closing one that is not pending changes nothing", () => {
    expect(kinds(answered([clearHistory], "emptyTrash"))).toEqual(["clearHistory"]);
  });
});
