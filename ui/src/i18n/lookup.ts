import { ownEntry } from "../util/ownEntry";
import { dictionaries, reference, type Dictionary } from "./dictionaries";
import { fill, type Values } from "./fill";

function dictionaryOf(lang: string): Dictionary | undefined {
  return ownEntry(dictionaries, lang);
}

/** The key's text in `lang`, else in English, else the key; filled only when values are given. */
export function translate(lang: string, key: string, values?: Values): string {
  const text = entryIn(dictionaryOf(lang), key) ?? ownEntry(reference, key) ?? key;
  return values ? fill(text, values) : text;
}

function entryIn(dictionary: Dictionary | undefined, key: string): string | undefined {
  return dictionary ? ownEntry(dictionary, key) : undefined;
}

const pluralRules = new Map<string, Intl.PluralRules>();

// A code the platform cannot use for plural rules at all counts as English.
function rulesFor(lang: string): Intl.PluralRules {
  let rules = pluralRules.get(lang);
  if (!rules) {
    try {
      rules = new Intl.PluralRules(lang);
    } catch {
      rules = new Intl.PluralRules("en");
    }
    pluralRules.set(lang, rules);
  }
  return rules;
}

function pluralIn(dictionary: Dictionary | undefined, key: string, form: string): string | undefined {
  return entryIn(dictionary, `${key}.${form}`) ?? entryIn(dictionary, `${key}.other`) ?? entryIn(dictionary, key);
}

/** The plural text of `key` for `count` in `lang`, filled with count as {count} and {n} and the values. */
export function translatePlural(lang: string, key: string, count: number, values?: Values): string {
  const form = rulesFor(lang).select(count);
  const text = pluralIn(dictionaryOf(lang), key, form) ?? pluralIn(reference, key, form) ?? key;
  return fill(text, { count, n: count, ...values });
}
