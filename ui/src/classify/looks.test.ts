import { CodeXml, Code, FileBraces, KeyRound } from "lucide-react";
import { describe, expect, it } from "vitest";

import { summary } from "../test/items";
import { forgetCategory } from "./categoryCache";
import { lookColor, lookOf, typeLook } from "./looks";

describe("typeLook", () => {
  it("gives a kind its label, translation key, colours and icon", () => {
    expect(typeLook({ kind: "credential" })).toEqual({
      label: "Credential",
      labelKey: "card.label.credential",
      color: "#F87171",
      colorLight: "#B91C1C",
      icon: KeyRound,
      category: "credential",
    });
    expect(typeLook({ kind: "color", value: "#ABC" })).toMatchObject({ label: "Color", color: "#E879F9", category: "color" });
  });

  it("gives code its language's row, untranslated, or the row of unknown code", () => {
    expect(typeLook({ kind: "code", language: "json" })).toEqual({
      label: "JSON",
      color: "#FFB300",
      colorLight: "#A87600",
      icon: FileBraces,
      category: "code",
    });
    expect(typeLook({ kind: "code", language: "cpp" })).toMatchObject({ label: "C++", icon: CodeXml, category: "code" });
    expect(typeLook({ kind: "code", language: "cobol" })).toEqual({
      label: "Code",
      color: "#34D6A1",
      colorLight: "#0A8761",
      icon: Code,
      category: "code",
    });
    expect(typeLook({ kind: "code", language: "toString" }).label).toBe("Code");
  });
});

describe("lookColor", () => {
  it.each([
    ["light", "#0274A8"],
    ["dark", "#38BDF8"],
    ["sepia", "#38BDF8"],
  ])("in the %s theme is %s for a phone", (resolved, color) => {
    expect(lookColor(typeLook({ kind: "phone" }), resolved)).toBe(color);
  });
});

describe("the remembered category", () => {
  it("is computed once per id until forgotten", () => {
    const id = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    expect(lookOf(summary({ id, textPreview: "#abc" })).category).toBe("color");
    // The same id with another preview keeps its first category...
    expect(lookOf(summary({ id, textPreview: "plain words" })).category).toBe("color");
    forgetCategory(id);
    // ...until it is forgotten and judged again.
    expect(lookOf(summary({ id, textPreview: "plain words" })).category).toBe("text");
  });
});
