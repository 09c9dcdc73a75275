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
    // Characters beyond the basic plane count once and are never cut in half.
    [{ textPreview: `${"y".repeat(39)}😀😀` }, `${"y".repeat(39)}😀…`],
    [{ textPreview: "😀".repeat(40) }, "😀".repeat(40)],
    [{ textPreview: "😀".repeat(41) }, `${"😀".repeat(40)}…`],
    [{ textPreview: `${"y".repeat(38)}𝄞𝄞x` }, `${"y".repeat(38)}𝄞𝄞…`],
  ])("%j gives %j", (fields, expected) => {
    expect(itemLabel(summary(fields))).toBe(expected);
  });
});
