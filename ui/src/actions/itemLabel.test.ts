import { describe, expect, it } from "vitest";

import { summary } from "../test/items";
import { itemLabel } from "./itemLabel";

describe("itemLabel", () => {
  it.each([
    [{ textPreview: "y".repeat(41) }, `${"y".repeat(40)}…`],
    [{ textPreview: "y".repeat(40) }, "y".repeat(40)],
    [{ textPreview: "\t padded \n" }, "padded"],
    [{ textPreview: null, sourceApp: "  notepad.exe " }, "notepad.exe"],
    // An empty preview is still the preview: the source app stands in only for a missing one.
    [{ textPreview: "", sourceApp: "notepad.exe" }, ""],
    [{ textPreview: null, sourceApp: null }, ""],
  ])("%j gives %j", (fields, expected) => {
    expect(itemLabel(summary(fields))).toBe(expected);
  });
});
