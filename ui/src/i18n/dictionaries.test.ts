import { describe, expect, it } from "vitest";

import { en } from "./dictionaries/en";
import { ru } from "./dictionaries/ru";
import { uz } from "./dictionaries/uz";

const keys = Object.keys(en);
const pluralKeys = keys.filter((key) => key.endsWith(".other")).map((key) => key.slice(0, -".other".length));
const uzWithoutOne = ["inbox.expiry", "inbox.showMore", "notify.swept.history", "notify.swept.trash", "notify.swept.undone", "tip.expiringInbox"];

function placeholders(text: string): string[] {
  return [...new Set([...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1]))].sort();
}

// The English text a form stands for: few and many render the English "other".
function englishFor(key: string): string {
  const base = key.replace(/\.(few|many)$/, "");
  return base === key ? en[key] : en[`${base}.other`];
}

describe("the dictionaries", () => {
  it("English has 477 keys: 24 plural keys in two forms and 429 others", () => {
    expect(keys).toHaveLength(477);
    expect(pluralKeys).toHaveLength(24);
    for (const key of pluralKeys) expect(en).toHaveProperty([`${key}.one`]);
    expect(keys.length - 2 * pluralKeys.length).toBe(429);
  });

  it("Russian has every English key and the few and many forms of each plural key, nothing else", () => {
    const expected = [...keys, ...pluralKeys.flatMap((key) => [`${key}.few`, `${key}.many`])].sort();
    expect(Object.keys(ru).sort()).toEqual(expected);
    expect(Object.keys(ru)).toHaveLength(525);
  });

  it("Uzbek has every English key but the one form of six plural keys", () => {
    const expected = keys.filter((key) => !uzWithoutOne.some((base) => key === `${base}.one`)).sort();
    expect(Object.keys(uz).sort()).toEqual(expected);
    expect(Object.keys(uz)).toHaveLength(471);
  });

  it.each([
    ["ru", ru],
    ["uz", uz],
  ])("%s uses the same placeholders as English in every text", (_lang, dictionary) => {
    for (const [key, text] of Object.entries(dictionary)) {
      expect([key, placeholders(text)]).toEqual([key, placeholders(englishFor(key))]);
    }
  });

  it("English uses each placeholder where it is meant", () => {
    const holding = (name: string) => keys.filter((key) => placeholders(en[key]).includes(name)).sort();
    const withoutCount = ["trash.hint", "backup.import.kind.items", "backup.import.kind.shortcuts", "backup.import.kind.accounts", "backup.import.kind.cards"];
    const counted = pluralKeys.filter((key) => !withoutCount.includes(key));
    expect(holding("count")).toEqual(counted.flatMap((key) => [`${key}.one`, `${key}.other`]).sort());
    expect(holding("count")).toHaveLength(38);
    expect(holding("n")).toHaveLength(9);
    expect(holding("n")).toContain("a11y.queuePosition");
    expect(holding("shortcut")).toEqual(["search.placeholder"]);
    expect(holding("history")).toEqual(["notify.swept.both"]);
    expect(holding("trash")).toEqual(["notify.swept.both"]);
    expect(holding("scope")).toEqual(["passphrase.set.context"]);
    expect(holding("id")).toEqual(["float.loading"]);
    expect(placeholders(en["trash.hint.one"])).toEqual([]);
    const known = ["count", "n", "shortcut", "history", "trash", "scope", "id"];
    for (const text of Object.values(en)) for (const name of placeholders(text)) expect(known).toContain(name);
  });

  it("keeps the English texts that the other windows quote", () => {
    expect(en["welcome.hello"]).toBe("Welcome to Quorbin 👋");
    expect(en["menu.quit"]).toBe("Quit Quorbin");
    expect(en["shortcuts.quit"]).toBe("Quit Quorbin");
    expect(en["notify.copy"]).toBe("Copied");
    expect(en["inbox.expiry.today"]).toBe("today");
    expect(ru["ctx.deleteAll.one"]).toBe("Удалить {count} элемент");
    expect(ru["ctx.deleteAll.few"]).toBe("Удалить {count} элемента");
    expect(ru["ctx.deleteAll.many"]).toBe("Удалить {count} элементов");
    expect(ru["ctx.deleteAll.other"]).toBe("Удалить {count} элементов");
  });
});

// Every key the page's code names literally, in a lookup or a table of keys.
const sources = import.meta.glob(["../**/*.{ts,tsx}", "!../**/*.test.{ts,tsx}", "!./dictionaries/**"], {
  query: "?raw",
  import: "default",
  eager: true,
}) as Record<string, string>;

function literalKeys(pattern: RegExp): string[] {
  return Object.values(sources).flatMap((text) => [...text.matchAll(pattern)].map((m) => m[1]));
}

describe("the keys named in the code", () => {
  it("exist in English", () => {
    const plain = literalKeys(/\bt\(\s*"([^"]+)"/g);
    const tables = literalKeys(/\b(?:labelKey|i18nKey|titleKey):\s*"([^"]+)"/g);
    const plurals = literalKeys(/\btn\(\s*"([^"]+)"/g);
    expect(plain.length + tables.length).toBeGreaterThan(0);
    for (const key of [...plain, ...tables]) expect(en).toHaveProperty([key]);
    for (const key of plurals) expect(en).toHaveProperty([`${key}.other`]);
  });
});
