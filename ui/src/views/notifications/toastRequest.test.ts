import { afterEach, describe, expect, it, vi } from "vitest";

import { permittedAction, readRequest } from "./toastRequest";

const ID = "0f8fad5b-d9cb-469f-a165-70867728950e";
const OTHER = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
const restored = { kind: "restore", title: "Restored" };

afterEach(() => {
  vi.restoreAllMocks();
});

describe("toast actions", () => {
  it.each([
    ["restore_item with an id", { command: "restore_item", args: { id: ID } }],
    ["restore_many_items with ids", { command: "restore_many_items", args: { ids: [ID, OTHER] } }],
  ])("run %s", (_, action) => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const full = { label: "Undo", ...action, successNotify: restored };
    expect(permittedAction(full)).toEqual(full);
    expect(warn).not.toHaveBeenCalled();
  });

  it.each([
    ["another command", { command: "purge_item", args: { id: ID } }],
    ["a command that names an Object member", { command: "toString", args: {} }],
    ["a framework operation", { command: "plugin:window|close", args: {} }],
    ["restore_item without arguments", { command: "restore_item" }],
    ["an id that is not a UUID", { command: "restore_item", args: { id: "1 OR 1=1" } }],
    ["an upper-case id", { command: "restore_item", args: { id: ID.toUpperCase() } }],
    ["a further argument", { command: "restore_item", args: { id: ID, label: "main" } }],
    ["ids under the single command", { command: "restore_item", args: { ids: [ID] } }],
    ["an empty list of ids", { command: "restore_many_items", args: { ids: [] } }],
    ["one bad id among good ones", { command: "restore_many_items", args: { ids: [ID, "../x"] } }],
    ["ids as one text", { command: "restore_many_items", args: { ids: ID } }],
    ["arguments as a list", { command: "restore_item", args: [ID] }],
    ["no label", { label: 3, command: "restore_item", args: { id: ID } }],
  ])("refuse %s with a warning", (_, action) => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(permittedAction({ label: "Undo", ...action })).toBeUndefined();
    expect(warn).toHaveBeenCalledWith("notify action refused", action.command);
  });

  it("are absent quietly when the request has none", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    expect(permittedAction(undefined)).toBeUndefined();
    expect(permittedAction(null)).toBeUndefined();
    expect(warn).not.toHaveBeenCalled();
  });
});

describe("toast requests", () => {
  it("keep their texts and a permitted action, and lose a refused one", () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const undo = { label: "Undo", command: "restore_item", args: { id: ID } };
    expect(readRequest({ kind: "delete", title: "Moved to trash", subtitle: "hi", action: undo })).toEqual({
      kind: "delete",
      title: "Moved to trash",
      subtitle: "hi",
      action: undo,
    });
    expect(readRequest({ kind: "delete", title: "Moved to trash", action: { ...undo, command: "quit_app" } })).toEqual({
      kind: "delete",
      title: "Moved to trash",
    });
  });

  it("keep an unknown kind and drop what cannot be shown as text", () => {
    expect(readRequest({ kind: "sparkle", title: "New" })).toEqual({ kind: "sparkle", title: "New" });
    expect(readRequest({ kind: "copy", title: "Copied", subtitle: { html: "<b>x</b>" } })).toEqual({ kind: "copy", title: "Copied" });
    for (const payload of [null, "Copied", { kind: "copy" }, { kind: "copy", title: { text: "x" } }, { title: "Copied" }])
      expect(readRequest(payload)).toBeUndefined();
  });
});
