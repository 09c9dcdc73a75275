import { describe, expect, it } from "vitest";

import type { ContentType } from "../items/types";
import { summary } from "../test/items";
import { classifyItem } from "./classifyItem";

const text = (preview: string | null) => classifyItem(summary({ textPreview: preview }));

describe("classifyItem of a text item", () => {
  it.each([
    ["123456", { kind: "color", value: "#123456" }],
    ["1234567", { kind: "number" }],
    ["901234567", { kind: "phone" }],
    ["123456789", { kind: "number" }],
    ["1 234 567", { kind: "number" }],
    ["(415) 555-0123", { kind: "text" }],
    ["+12345", { kind: "number" }],
    ["#abc", { kind: "color", value: "#ABC" }],
    ["#abcd", { kind: "text" }],
    ["{}", { kind: "code", language: "json" }],
    ["[1, 2]", { kind: "code", language: "json" }],
    ["<div>a</div><p>", { kind: "code", language: "html" }],
    ["<b>", { kind: "text" }],
    ["<b>bold</b>", { kind: "text" }],
    ["select * from t", { kind: "code", language: "sql" }],
    ["git status", { kind: "code", language: "shell" }],
    ["cd", { kind: "text" }],
    ["#!/bin/bash\necho hello", { kind: "code", language: "shell" }],
    ["   ", { kind: "text" }],
    ["", { kind: "text" }],
    ["rgb(10, 20, 30)", { kind: "color", value: "rgb(10, 20, 30)" }],
    ["#12345678", { kind: "text" }],
    ["12345678", { kind: "color", value: "#12345678" }],
    ["facade", { kind: "color", value: "#FACADE" }],
    ["+998 90 123-45-67", { kind: "phone" }],
    ["someone@example.com", { kind: "email" }],
    ["$1,234.50", { kind: "number" }],
    ["Meet me at noon", { kind: "text" }],
  ])("%j is %j", (preview, category) => {
    expect(text(preview)).toEqual(category);
  });

  it("takes [abc] for something other than JSON", () => {
    expect(text("[abc]")).not.toEqual({ kind: "code", language: "json" });
  });

  it("takes SELECT 1 for something other than SQL", () => {
    expect(text("SELECT 1")).not.toEqual({ kind: "code", language: "sql" });
  });

  it("reads a Laravel template among the HTML texts", () => {
    const template = "<div>\n@extends('layouts.app')\n@section('content')\n<p>{{ $title }}</p>\n</div>";
    expect(text(template)).toEqual({ kind: "code", language: "laravel" });
  });

  it("judges the other textual types by their preview too", () => {
    for (const contentType of ["richText", "html", "unknown"] as ContentType[]) {
      expect(classifyItem(summary({ contentType, textPreview: "#abc" }))).toEqual({ kind: "color", value: "#ABC" });
    }
  });

  it("counts an absent preview as empty", () => {
    expect(text(null)).toEqual({ kind: "text" });
  });
});

describe("classifyItem by the shell's type", () => {
  it.each([
    ["image", "#abc", { kind: "image" }],
    ["url", "https://example.com", { kind: "url" }],
    ["fileUrl", "C:\\a.txt", { kind: "file" }],
    ["credential", "GitHub · me", { kind: "credential" }],
    ["card", "Visa · •••• 4242", { kind: "card" }],
    // An e-mail item stays one even when its preview would not pass the e-mail test.
    ["email", "not an address", { kind: "email" }],
    ["color", "#abcd", { kind: "color", value: "#ABCD" }],
    ["color", "rgba(0,0,0,.5", { kind: "color", value: "rgba(0,0,0,.5" }],
    ["color", "", { kind: "color", value: "#000000" }],
    ["color", null, { kind: "color", value: "#000000" }],
    ["color", "red", { kind: "color", value: "#000000" }],
  ] as const)("a %s item with %j is %j", (contentType, preview, category) => {
    expect(classifyItem(summary({ contentType, textPreview: preview }))).toEqual(category);
  });
});
