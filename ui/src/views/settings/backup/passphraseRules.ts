export type PassphraseMode = "set" | "enter";

export const MIN_PASSPHRASE_LENGTH = 4;

export type StrengthName = "weak" | "fair" | "good" | "strong";

export interface Strength {
  level: 1 | 2 | 3 | 4;
  name: StrengthName;
}

const strengths: readonly Strength[] = [
  { level: 1, name: "weak" },
  { level: 2, name: "fair" },
  { level: 3, name: "good" },
  { level: 4, name: "strong" },
];

/** By length alone, in UTF-16 code units: under 8, 12 and 16, then strong. It never blocks. */
export function passphraseStrength(passphrase: string): Strength {
  const length = passphrase.length;
  if (length < 8) return strengths[0];
  if (length < 12) return strengths[1];
  if (length < 16) return strengths[2];
  return strengths[3];
}

export function isTooShort(passphrase: string): boolean {
  return passphrase !== "" && passphrase.length < MIN_PASSPHRASE_LENGTH;
}

export function isMismatch(passphrase: string, confirmation: string): boolean {
  return confirmation !== "" && confirmation !== passphrase;
}

export function canSubmit(mode: PassphraseMode, passphrase: string, confirmation: string): boolean {
  if (passphrase === "") return false;
  if (mode === "enter") return true;
  return passphrase.length >= MIN_PASSPHRASE_LENGTH && passphrase === confirmation;
}
