import { describe, expect, it } from "vitest";

import { phoneCountries } from "./phoneCountries";
import { formatPhone, parsePhone } from "./phone";

describe("parsePhone", () => {
  it.each([
    ["+998 90 123-45-67", "UZ", "+998901234567", "+998 90 123 45 67"],
    ["90 123 45 67", "UZ", "+998901234567", "+998 90 123 45 67"],
    ["+1 (415) 555-0123", "US", "+14155550123", "+1 415 555 01 23"],
    ["+1 242 555 0199", "BS", "+12425550199", "+1242 555 019 9"],
    ["+7 701 234 5678", "KZ", "+77012345678", "+7 701 234 56 78"],
    ["+7 495 123 45 67", "RU", "+74951234567", "+7 495 123 45 67"],
    ["0049 30 1234567", "DE", "+49301234567", "+49 301 234 567"],
    ["+0 123 456 789", undefined, "+0123456789", "+0123456789"],
    ["+44·20·7946·0958", "GB", "+442079460958", "+44 207 946 09 58"],
    ["  +998.33.123.45.67  ", "UZ", "+998331234567", "+998 33 123 45 67"],
  ])("%j is from %s, %s, shown %j", (input, iso, e164, display) => {
    const phone = parsePhone(input);
    expect(phone?.country?.iso).toBe(iso);
    expect(phone?.e164).toBe(e164);
    expect(phone?.display).toBe(display);
  });

  it.each([
    ["(415) 555-0123"],
    [""],
    ["+12345"],
    ["+1234567890123456"],
    ["+998 90 123 45 6x"],
    // Local numbers need one of the mobile prefixes.
    ["12 123 45 67"],
    ["90 123 45 6"],
    // Longer than 32 characters, separators included.
    ["+1 234 567 890 123 456 789 012 34"],
  ])("%j is no phone number", (input) => {
    expect(parsePhone(input)).toBeUndefined();
  });

  it("names Kazakhstan only for Russian-plan numbers going on with 6 or 7", () => {
    expect(parsePhone("+7 600 123 4567")?.country?.name).toBe("Kazakhstan");
    expect(parsePhone("+7 812 123 4567")?.country?.name).toBe("Russia");
  });
});

describe("formatPhone", () => {
  it.each([
    ["998", "+998"],
    ["4930123", "+49 301 23"],
  ])("groups %s as %j", (digits, display) => {
    const country = phoneCountries.find((row) => digits.startsWith(row.code) && row.code.length >= 2);
    expect(formatPhone(digits, country)).toBe(display);
  });
});

describe("phoneCountries", () => {
  it("has 233 rows with distinct codes of 1 to 4 digits", () => {
    expect(phoneCountries).toHaveLength(233);
    expect(new Set(phoneCountries.map((row) => row.code)).size).toBe(233);
    const byLength = [1, 2, 3, 4].map((n) => phoneCountries.filter((row) => row.code.length === n).length);
    expect(byLength).toEqual([2, 44, 161, 26]);
  });

  it.each([
    ["1", "US", "United States / Canada"],
    ["262", "RE", "Réunion / Mayotte"],
    ["599", "CW", "Curaçao"],
    ["383", "XK", "Kosovo"],
    ["243", "CD", "DR Congo"],
    ["1939", "PR", "Puerto Rico"],
  ])("names %s %s %j", (code, iso, name) => {
    expect(phoneCountries.find((row) => row.code === code)).toEqual({ code, iso, name });
  });
});
