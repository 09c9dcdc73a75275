import { describe, expect, it } from "vitest";

import { fill } from "./fill";
import { translate, translatePlural } from "./lookup";

describe("fill", () => {
  it.each([
    ["Loading item {id}…", { id: "0f8fad5b" }, "Loading item 0f8fad5b…"],
    ["{a}{a} {b_2}", { a: 1, b_2: "x" }, "11 x"],
    // A name the values lack stays as written; values that name no placeholder are ignored.
    ["{scope} and {other}", { scope: "Cards", unused: 3 }, "Cards and {other}"],
    ["{not closed", { not: 1 }, "{not closed"],
    ["{with space}", { "with space": 1 }, "{with space}"],
    ["{constructor}", {}, "{constructor}"],
    // Values are not escaped.
    ["{x}", { x: "<b>{y}</b>" }, "<b>{y}</b>"],
  ])("%j with %j gives %j", (text, values, expected) => {
    expect(fill(text, values)).toBe(expected);
  });
});

describe("translate", () => {
  it("returns the text with its placeholders when no values are given", () => {
    expect(translate("en", "search.placeholder")).toBe("Smart search… ({shortcut} to close)");
    expect(translate("en", "search.placeholder", { shortcut: "Escape" })).toBe("Smart search… (Escape to close)");
  });

  it.each([
    ["ru", "notify.copy", "Скопировано"],
    ["uz", "notify.copy", "Nusxalandi"],
    // A code without a dictionary reads English.
    ["de", "notify.copy", "Copied"],
    // A key no dictionary holds is shown as the key.
    ["ru", "no.such.key", "no.such.key"],
    ["en", "constructor", "constructor"],
    ["__proto__", "toString", "toString"],
  ])("in %s, %s reads %j", (lang, key, expected) => {
    expect(translate(lang, key)).toBe(expected);
  });

  it("falls back to English for a key the language lacks", () => {
    // Uzbek has no one form here; the plain lookup of that form comes from English.
    expect(translate("uz", "inbox.expiry.one")).toBe("{count} day left");
  });
});

describe("translatePlural", () => {
  it.each([
    ["en", "ctx.deleteAll", 1, "Delete 1 item"],
    ["en", "ctx.deleteAll", 0, "Delete 0 items"],
    ["en", "ctx.deleteAll", 2, "Delete 2 items"],
    ["ru", "ctx.deleteAll", 1, "Удалить 1 элемент"],
    ["ru", "ctx.deleteAll", 2, "Удалить 2 элемента"],
    ["ru", "ctx.deleteAll", 5, "Удалить 5 элементов"],
    ["ru", "ctx.deleteAll", 21, "Удалить 21 элемент"],
    ["ru", "ctx.deleteAll", 1.5, "Удалить 1.5 элементов"],
    // No one form in Uzbek: its other text serves, filled with 1.
    ["uz", "inbox.expiry", 1, "1 kun qoldi"],
    ["uz", "ctx.deleteAll", 1, "1 ta elementni oʻchirish"],
    // {n} takes the count as well.
    ["en", "backup.import.kind.items", 1, "1 item"],
    ["en", "backup.import.kind.items", 3, "3 items"],
    ["ru", "backup.import.kind.cards", 3, "3 карты"],
    // A text without placeholders is returned as it stands.
    ["en", "trash.hint", 4, "items in trash. Restore or delete forever."],
    // A code without a dictionary reads English with the platform's rules for that code.
    ["xx", "ctx.deleteAll", 1, "Delete 1 item"],
    // A code the platform refuses counts as English for the plural rules.
    ["not a tag", "ctx.deleteAll", 3, "Delete 3 items"],
    // Not a plural key: the key's own text, else the key.
    ["en", "notify.copy", 2, "Copied"],
    ["en", "no.such", 2, "no.such"],
  ])("in %s, %s for %d reads %j", (lang, key, count, expected) => {
    expect(translatePlural(lang, key, count)).toBe(expected);
  });

  it("lets given values win over count and n", () => {
    expect(translatePlural("en", "ctx.deleteAll", 3, { count: "three" })).toBe("Delete three items");
    expect(translatePlural("en", "backup.import.kind.items", 1, { n: "one" })).toBe("one item");
  });
});
