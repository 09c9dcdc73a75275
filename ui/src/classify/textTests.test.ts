import { describe, expect, it } from "vitest";

import { normalizeColor, parseColorText } from "./colors";
import { isEmailText } from "./email";
import { isJsonText } from "./json";
import { isHtmlText } from "./markup";
import { isNumberText } from "./numbers";
import { isShellText } from "./shell";
import { isSqlText } from "./sql";

describe("colour tests", () => {
  it.each([
    ["#abc", "#ABC", "#ABC"],
    ["#abcd", undefined, "#ABCD"],
    ["#aabbccdd", undefined, "#AABBCCDD"],
    ["#aabbccddee", undefined, undefined],
    [" HSL(120, 50%, 50%) ", "HSL(120, 50%, 50%)", "HSL(120, 50%, 50%)"],
    ["rgb(1,2,3) and more", undefined, "rgb(1,2,3) and more"],
    ["oklch (0.7 0.1 200)", "oklch (0.7 0.1 200)", "oklch (0.7 0.1 200)"],
    ["abcdef", "#ABCDEF", "#ABCDEF"],
    ["abcdef12", "#ABCDEF12", "#ABCDEF12"],
    ["abcde", undefined, undefined],
    ["red", undefined, undefined],
  ])("%j reads %j in a text item and %j in a colour item", (input, asText, asColor) => {
    expect(parseColorText(input)).toBe(asText);
    expect(normalizeColor(input)).toBe(asColor);
  });
});

describe("isEmailText", () => {
  it.each([
    ["a.b+tag@mail.example.com", true],
    ["  x@y.io  ", true],
    ["x@y", false],
    ["x@y.c", false],
    ["x@y.1a", false],
    ["x@-y.com", false],
    ["x@y-.com", false],
    ["x@y..com", false],
    [".x@y.com", false],
    ["x.@y.com", false],
    ["x..y@y.com", false],
    ["x y@z.com", false],
    ["x@y@z.com", false],
    ["@y.com", false],
    [`${"a".repeat(65)}@y.com`, false],
    [`a@${"b".repeat(64)}.com`, false],
    ["a!b@y.com", false],
  ])("%j is %s", (input, expected) => {
    expect(isEmailText(input)).toBe(expected);
  });
});

describe("isNumberText", () => {
  it.each([
    ["42", true],
    ["-3.14", true],
    ["1e10", true],
    ["+2.5E-3", true],
    ["45%", true],
    ["€1 000", true],
    ["1_000_000", true],
    ["12,34", false],
    ["1,2345", false],
    ["$", false],
    ["", false],
    ["1".repeat(65), false],
    ["1.", false],
  ])("%j is %s", (input, expected) => {
    expect(isNumberText(input)).toBe(expected);
  });
});

describe("isJsonText", () => {
  it.each([
    ['{"a": [1, 2]}', true],
    ["  [true, null]  ", true],
    ["[abc]", false],
    ["{a: 1}", false],
    ['"text"', false],
    ["[", false],
    ["[1,]", false],
  ])("%j is %s", (input, expected) => {
    expect(isJsonText(input)).toBe(expected);
  });
});

describe("isHtmlText", () => {
  it.each([
    ["<!doctype html><title>x</title>", true],
    ["<HTML>", true],
    ["<html lang=en>", true],
    ["<div>a</div><p>", true],
    ["<div><span></span>", true],
    ["<br><br><br>", false],
    ["<b>bold</b>", false],
    ["a < b and c > d", false],
    ["<1a></1a><x>", false],
  ])("%j is %s", (input, expected) => {
    expect(isHtmlText(input)).toBe(expected);
  });
});

describe("isSqlText", () => {
  it.each([
    ["select * from t", true],
    ["  INSERT INTO t VALUES (1)", true],
    ["UPDATE t SET a = 1", true],
    ["with recent as (select 1) select * from recent", true],
    ["DELETE FROM t", true],
    ["SELECT 1", false],
    ["selection from the menu", false],
    ["Please select a file from the list", false],
  ])("%j is %s", (input, expected) => {
    expect(isSqlText(input)).toBe(expected);
  });
});

describe("isShellText", () => {
  it.each([
    ["git status", true],
    ["ls -la", true],
    ["  npm install", true],
    ["cat file.txt | grep foo", true],
    ["$ ls\nmake", true],
    // The prompt line itself does not start with a command word.
    ["$ make", false],
    ["#!/usr/bin/env bash", true],
    ["#! /bin/sh", true],
    ["pip3 install requests", true],
    ["apt-get update", true],
    ["cd", false],
    ["gitx status", false],
    ["#!/opt/run", false],
    [`echo ${"x".repeat(250)}`, false],
    [`echo --flag ${"x".repeat(250)}`, true],
  ])("%j is %s", (input, expected) => {
    expect(isShellText(input)).toBe(expected);
  });
});
