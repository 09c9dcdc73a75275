import { phoneCountries } from "./phoneCountries";
import type { PhoneCountry, PhoneNumber } from "./types";

const byCode = new Map<string, PhoneCountry>();
for (const country of phoneCountries) if (!byCode.has(country.code)) byCode.set(country.code, country);

const kazakhstan: PhoneCountry = { code: "7", iso: "KZ", name: "Kazakhstan" };

export const defaultPhoneCountry: PhoneCountry = byCode.get("998")!;

export const localMobilePrefixes: ReadonlySet<string> = new Set(["33", "50", "55", "77", "88", "90", "91", "93", "94", "95", "97", "98", "99"]);

const separators = /[\s\-().·]/g;

function countryOf(digits: string): PhoneCountry | undefined {
  for (let length = 4; length >= 1; length--) {
    const country = byCode.get(digits.slice(0, length));
    if (country) {
      // Russia and Kazakhstan share 7; Kazakh numbers go on with 6 or 7.
      return country.code === "7" && (digits[1] === "6" || digits[1] === "7") ? kazakhstan : country;
    }
  }
  return undefined;
}

function groups(rest: string, sizes: readonly number[]): string[] {
  const parts: string[] = [];
  let at = 0;
  for (const size of sizes) {
    parts.push(rest.slice(at, at + size));
    at += size;
  }
  return parts;
}

function threes(rest: string): string[] {
  return rest.match(/\d{1,3}/g) ?? [];
}

/** "+", the calling code and the rest of the digits in groups. */
export function formatPhone(digits: string, country: PhoneCountry | undefined): string {
  if (!country) return `+${digits}`;
  const rest = digits.slice(country.code.length);
  if (rest === "") return `+${country.code}`;
  let parts: string[];
  if (country.code === "998" && rest.length === 9) parts = groups(rest, [2, 3, 2, 2]);
  else if (rest.length === 10) parts = groups(rest, [3, 3, 2, 2]);
  else parts = threes(rest);
  return `+${country.code} ${parts.join(" ")}`;
}

function number(digits: string, country: PhoneCountry | undefined): PhoneNumber {
  return { country, e164: `+${digits}`, display: formatPhone(digits, country) };
}

/** An international number ("+" or "00"), or a local Uzbek mobile number of nine digits. */
export function parsePhone(text: string): PhoneNumber | undefined {
  const trimmed = text.trim();
  if (trimmed === "" || trimmed.length > 32) return undefined;
  const international = trimmed.startsWith("+") ? trimmed.slice(1) : trimmed.startsWith("00") ? trimmed.slice(2) : undefined;
  if (international !== undefined) {
    const digits = international.replace(separators, "");
    return /^\d{7,15}$/.test(digits) ? number(digits, countryOf(digits)) : undefined;
  }
  const local = trimmed.replace(separators, "");
  if (/^\d{9}$/.test(local) && localMobilePrefixes.has(local.slice(0, 2))) return number(`998${local}`, defaultPhoneCountry);
  return undefined;
}
