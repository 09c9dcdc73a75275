import { describe, expect, it } from "vitest";

import { canSubmit, isMismatch, isTooShort, passphraseStrength } from "./passphraseRules";

describe("the passphrase's strength", () => {
  it.each([
    { length: 1, level: 1, name: "weak" },
    { length: 7, level: 1, name: "weak" },
    { length: 8, level: 2, name: "fair" },
    { length: 10, level: 2, name: "fair" },
    { length: 11, level: 2, name: "fair" },
    { length: 12, level: 3, name: "good" },
    { length: 15, level: 3, name: "good" },
    { length: 16, level: 4, name: "strong" },
    { length: 40, level: 4, name: "strong" },
  ])("$length characters read $name", ({ length, level, name }) => {
    expect(passphraseStrength("x".repeat(length))).toEqual({ level, name });
  });

  it("counts UTF-16 code units, as the page measures text", () => {
    // Four emoji are eight code units.
    expect(passphraseStrength("🔑🔑🔑🔑").name).toBe("fair");
  });
});

describe("submitting", () => {
  it.each([
    { mode: "enter" as const, passphrase: "", confirmation: "", allowed: false },
    { mode: "enter" as const, passphrase: "a", confirmation: "", allowed: true },
    { mode: "set" as const, passphrase: "abc", confirmation: "abc", allowed: false },
    { mode: "set" as const, passphrase: "abcd", confirmation: "abcd", allowed: true },
    { mode: "set" as const, passphrase: "abcd", confirmation: "abce", allowed: false },
    { mode: "set" as const, passphrase: "abcd", confirmation: "", allowed: false },
    { mode: "set" as const, passphrase: "", confirmation: "", allowed: false },
  ])("$mode with $passphrase / $confirmation: $allowed", ({ mode, passphrase, confirmation, allowed }) => {
    expect(canSubmit(mode, passphrase, confirmation)).toBe(allowed);
  });

  it("names a short passphrase and a differing confirmation only once something was typed", () => {
    expect(isTooShort("")).toBe(false);
    expect(isTooShort("abc")).toBe(true);
    expect(isTooShort("abcd")).toBe(false);
    expect(isMismatch("abcd", "")).toBe(false);
    expect(isMismatch("abcd", "abc")).toBe(true);
    expect(isMismatch("abcd", "abcd")).toBe(false);
  });
});
