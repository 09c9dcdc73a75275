import { describe, expect, it } from "vitest";

import {
  badgeWhileTyping,
  canSaveAccount,
  canSaveCard,
  enterSavesAccount,
  enterSavesCard,
  fillCardForm,
  savedCardLabel,
  type CardFieldGuess,
} from "./cardForm";

const number = (normalized: string, brand: string | null = "Visa"): CardFieldGuess => ({ field: "number", normalized, brand });
const guess = (field: CardFieldGuess["field"], normalized: string): CardFieldGuess => ({ field, normalized, brand: null });

describe("fillCardForm", () => {
  it("fills all four fields from four recognised texts", () => {
    const texts = ["4111 1111 1111 1111", "12/29", "123", "john smith"];
    const form = fillCardForm(texts, [
      number("4111111111111111"),
      guess("expiration", "12/29"),
      guess("cvv", "123"),
      guess("holder", "JOHN SMITH"),
    ]);
    expect(form).toEqual({ number: "4111 1111 1111 1111", exp: "12/29", cvv: "123", holder: "JOHN SMITH", badge: "Visa" });
  });

  it("keeps all 19 digits of a detected number", () => {
    const form = fillCardForm(["6011000990139424123"], [number("6011000990139424123", "Discover")]);
    expect(form.number).toBe("6011 0009 9013 9424 123");
  });

  it("lets a later guess for a field replace an earlier one", () => {
    const form = fillCardForm(["12/28", "11/30"], [guess("expiration", "12/28"), guess("expiration", "11/30")]);
    expect(form.exp).toBe("11/30");
  });

  it.each([
    // An unrecognised text with digits is the number only while detection found none.
    [["4111111111111112", "1234 5678 xx"], [null, null], { number: "4111111111111112" }],
    [["4111 1111 1111 1111", "9999 0000 1x"], [number("4111111111111111"), null], { number: "4111 1111 1111 1111" }],
    // A name-like text of any script with a blank becomes the holder.
    [["Иван Петров"], [null], { holder: "Иван Петров" }],
    [["O'Neil Mary-Jane"], [null], { holder: "O'Neil Mary-Jane" }],
    [["single"], [null], { holder: "" }],
    // A detected holder is not replaced by an unrecognised one.
    [["ann lee", "Bob Ray"], [guess("holder", "ANN LEE"), null], { holder: "ANN LEE" }],
    // A text with a digit never becomes the holder, even once the number is filled.
    [["4111 1111 1111 1111", "R2 D2"], [number("4111111111111111"), null], { holder: "" }],
  ] as const)("%j with %j fills %j", (texts, guesses, expected) => {
    expect(fillCardForm(texts, guesses)).toMatchObject(expected);
  });

  it("leaves the badge hidden for a number the shell named no brand for", () => {
    expect(fillCardForm(["x"], [number("4111111111111111", null)]).badge).toBeNull();
  });
});

describe("the form's rules", () => {
  it.each([
    ["411", null],
    ["2200", "Card"],
    ["3714", "Amex"],
    ["4111 1", "Visa"],
  ])("badge for %j is %j", (typed, badge) => expect(badgeWhileTyping(typed)).toBe(badge));

  it.each([
    ["4111 1111 1111", false, false],
    ["4111 1111 1111 1", false, true],
    ["4111 1111 1111 1", true, false],
  ])("Save Card with %j while saving %s is enabled: %s", (typed, saving, enabled) => {
    expect(canSaveCard(typed, saving)).toBe(enabled);
  });

  it.each([
    ["4111 1111 1111", false, true],
    ["   ", false, false],
    ["4111", true, false],
  ])("Enter with %j while saving %s saves: %s", (typed, saving, saves) => {
    expect(enterSavesCard(typed, saving)).toBe(saves);
  });

  it.each([
    ["me", "pw", false, true],
    [" ", "pw", false, false],
    ["me", "  ", false, false],
    ["me", "pw", true, false],
  ])("Save Account with %j / %j while saving %s is enabled: %s", (login, password, saving, enabled) => {
    expect(canSaveAccount(login, password, saving)).toBe(enabled);
  });

  it.each([
    ["me", false, true],
    ["  ", false, false],
    ["me", true, false],
  ])("Enter in the account dialog with login %j while saving %s saves: %s", (login, saving, saves) => {
    expect(enterSavesAccount(login, saving)).toBe(saves);
  });

  it("labels a saved card by the last four digits of the field", () => {
    expect(savedCardLabel("4111 1111 1111 1234")).toBe("•••• 1234");
  });
});
