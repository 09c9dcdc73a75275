import { describe, expect, it } from "vitest";

import {
  abbreviateHolder,
  cardBrandBackground,
  formatCardNumberInput,
  formatCvvInput,
  formatExpirationInput,
  groupDigits,
  guessCardBrand,
  stripMarkup,
  CARD_NUMBER_FIELD_LENGTH,
} from "./cardText";

describe("formatCardNumberInput", () => {
  it.each([
    ["", ""],
    ["4111", "4111"],
    ["41111", "4111 1"],
    ["4111-1111 1111x1111", "4111 1111 1111 1111"],
    // The shell takes up to 19 digits; the field must not cut a valid number short.
    ["6011 0009 9013 9424 123", "6011 0009 9013 9424 123"],
    ["60110009901394241239999", "6011 0009 9013 9424 123"],
  ])("%j shows %j", (typed, shown) => {
    expect(formatCardNumberInput(typed)).toBe(shown);
  });

  it("fits 19 digits in the field", () => {
    expect(formatCardNumberInput("1".repeat(30))).toHaveLength(CARD_NUMBER_FIELD_LENGTH);
  });
});

describe("groupDigits", () => {
  it.each([
    ["4111111111111111", "4111 1111 1111 1111"],
    ["378282246310005", "3782 8224 6310 005"],
    ["1234", "1234"],
  ])("%s reads %s", (digits, grouped) => expect(groupDigits(digits)).toBe(grouped));
});

describe("formatExpirationInput and formatCvvInput", () => {
  it.each([
    ["1", "1"],
    ["12", "12"],
    ["122", "12/2"],
    ["1229", "12/29"],
    ["12/295", "12/29"],
    ["a1b2", "12"],
  ])("expiration %j shows %j", (typed, shown) => expect(formatExpirationInput(typed)).toBe(shown));

  it.each([
    ["12", "12"],
    ["12345", "1234"],
    ["1 2a3", "123"],
  ])("cvv %j shows %j", (typed, shown) => expect(formatCvvInput(typed)).toBe(shown));
});

describe("guessCardBrand", () => {
  it.each([
    ["8600123412341234", "UzCard"],
    ["5614", "UzCard"],
    ["9860", "Humo"],
    ["4111", "Visa"],
    ["5100", "Mastercard"],
    ["5599", "Mastercard"],
    ["2221", "Mastercard"],
    ["2720", "Mastercard"],
    ["2721", "Card"],
    ["2200", "Card"],
    ["3714", "Amex"],
    ["3400", "Amex"],
    ["6011", "Discover"],
    ["6500", "Discover"],
    ["3528", "JCB"],
    ["", "Card"],
  ])("%s is %s", (digits, brand) => expect(guessCardBrand(digits)).toBe(brand));
});

describe("cardBrandBackground", () => {
  it.each([
    ["Visa", "#1A1F71", "#2E3DA8"],
    ["American Express", "#006FCF", "#2E5BBA"],
    ["Mir", "#4DB45E", "#3A8A47"],
    ["Card", "#7C3AED", "#5B21B6"],
    ["toString", "#7C3AED", "#5B21B6"],
  ])("%s runs from %s to %s", (brand, from, to) => {
    expect(cardBrandBackground(brand)).toBe(`linear-gradient(135deg, ${from} 0%, ${to} 100%)`);
  });
});

describe("abbreviateHolder", () => {
  it.each([
    ["  JOHN SMITH ", false, "JOHN SMITH", false],
    ["ALEXANDER RICHARDSON SMITH", false, "ALEXANDER R. S.", true],
    ["MAXIMILIANOVICH ABCDEFGH IJKLMN", false, "MAXIMILIANOVICH A. I.", true],
    ["JOHN R. SMITH", true, "JOHN R. S.", true],
    ["ABCDEFGHIJKLMNO", true, "ABCDEFGHIJ…", true],
    ["ABCDEFGHIJK", true, "ABCDEFGHIJK", false],
    ["ABCDEFGHIJKL MNOP", true, "ABCDEFGHIJ…", true],
    ["ABCDEFGHIJ KLMNOPQRS TUVWX", true, "ABCDEFGHIJ", true],
  ])("%j (compact %s) shows %j", (name, compact, text, shortened) => {
    expect(abbreviateHolder(name, compact)).toEqual({ text, shortened });
  });
});

describe("stripMarkup", () => {
  it.each([
    ["<p>secret  pass</p>", "secret pass"],
    ['<span data-pm-slice="1">a</span>', "a"],
    ["data-pm-slice<x>  y", "data-pm-slice y"],
    ["a</b", "a</b"],
    ["1 <b 2", "1 <b 2"],
    ["plain", "plain"],
  ])("%j becomes %j", (text, stripped) => expect(stripMarkup(text)).toBe(stripped));
});
