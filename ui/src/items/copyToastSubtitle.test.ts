import { describe, expect, it } from "vitest";

import { summary } from "../test/items";
import { copyToastSubtitle } from "./copyToastSubtitle";

describe("copyToastSubtitle", () => {
  it.each([
    [summary({ textPreview: "x".repeat(41) }), `${"x".repeat(40)}…`],
    [summary({ textPreview: "x".repeat(40) }), "x".repeat(40)],
    [summary({ textPreview: "  hello  " }), "hello"],
    [summary({ textPreview: null, sourceApp: "notepad.exe" }), "notepad.exe"],
    // A blank preview is not replaced by the source app.
    [summary({ textPreview: "   ", sourceApp: "mspaint.exe", contentType: "image" }), "Image"],
    [summary({ textPreview: "   ", contentType: "plainText" }), ""],
    [summary({ textPreview: null, contentType: "fileUrl" }), "File"],
    [null, ""],
    [undefined, ""],
  ])("%#: gives %j", (item, expected) => {
    expect(copyToastSubtitle(item)).toBe(expected);
  });
});
