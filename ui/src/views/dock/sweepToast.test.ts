import { describe, expect, it } from "vitest";

import { translate, translatePlural } from "../../i18n/lookup";
import { sweepToast } from "./sweepToast";

const t = (key: string, values?: Record<string, string | number>) => translate("en", key, values);
const tn = (key: string, n: number) => translatePlural("en", key, n);

describe("sweepToast", () => {
  it.each([
    [{ historySwept: 0, trashSwept: 0 }],
    [{ historySwept: 0, trashSwept: 0, historyUndoIds: ["a"] }],
    [null],
    ["garbage"],
  ])("says nothing for %j", (payload) => {
    expect(sweepToast(payload, t, tn)).toBeNull();
  });

  it("names both counts and undoes the history ids", () => {
    expect(sweepToast({ historySwept: 2, trashSwept: 3, historyUndoIds: ["a", "b"] }, t, tn)).toEqual({
      kind: "delete",
      title: "Auto-cleanup: 2 to trash, 3 deleted",
      action: { label: "Undo", command: "restore_many_items", args: { ids: ["a", "b"] }, successNotify: { kind: "restore", title: "Restored 2 items" } },
    });
  });

  it("offers no Undo for more than 5000 items", () => {
    expect(sweepToast({ historySwept: 6000, trashSwept: 0, historyUndoIds: [] }, t, tn)).toEqual({
      kind: "delete",
      title: "Moved 6000 items to trash",
      subtitle: "Too many to undo in one click",
    });
  });

  it("is a purge toast for the trash alone", () => {
    expect(sweepToast({ historySwept: 0, trashSwept: 1 }, t, tn)).toEqual({ kind: "purge", title: "Deleted 1 item permanently" });
  });
});
