import { CARD_NUMBER_MIN_DIGITS, digitsOf, formatCardNumberInput, guessCardBrand } from "./cardText";

/** One answer of `detect_card_fields` for one text. */
export interface CardFieldGuess {
  field: "number" | "expiration" | "cvv" | "holder";
  normalized: string;
  brand: string | null;
}

export interface CardFormFields {
  number: string;
  exp: string;
  cvv: string;
  holder: string;
  /** The brand badge beside the number, or null while it is hidden. */
  badge: string | null;
}

export const emptyCardForm: CardFormFields = { number: "", exp: "", cvv: "", holder: "", badge: null };

// Letters of any script, blanks, apostrophes, dots and hyphens, with at least one blank.
const looksLikeName = /^(?=.*\s)[\p{L}\s'.-]+$/u;

/**
 * The form filled from the selected texts and the shell's guesses for them: every guess first, a
 * later one for the same field winning; then the texts nobody recognised, the first with a digit
 * as the number and the first that reads like a name as the holder, each only into a field still
 * empty.
 */
export function fillCardForm(texts: readonly string[], guesses: readonly (CardFieldGuess | null)[]): CardFormFields {
  const form = { ...emptyCardForm };
  for (const guess of guesses) {
    if (!guess) continue;
    switch (guess.field) {
      case "number":
        form.number = formatCardNumberInput(guess.normalized);
        if (guess.brand) form.badge = guess.brand;
        break;
      case "expiration":
        form.exp = guess.normalized;
        break;
      case "cvv":
        form.cvv = guess.normalized;
        break;
      case "holder":
        form.holder = guess.normalized;
        break;
    }
  }
  texts.forEach((text, index) => {
    if (guesses[index]) return;
    const trimmed = text.trim();
    if (form.number === "" && /\d/.test(trimmed)) form.number = trimmed;
    else if (form.holder === "" && looksLikeName.test(trimmed)) form.holder = trimmed;
  });
  return form;
}

/** The badge while the user types: hidden under four digits. */
export function badgeWhileTyping(number: string): string | null {
  const digits = digitsOf(number);
  return digits.length >= 4 ? guessCardBrand(digits) : null;
}

export function canSaveCard(number: string, saving: boolean): boolean {
  return !saving && digitsOf(number).length >= CARD_NUMBER_MIN_DIGITS;
}

/** Enter asks the shell even for a short number, so that its refusal shows. */
export function enterSavesCard(number: string, saving: boolean): boolean {
  return !saving && number.trim() !== "";
}

export function canSaveAccount(login: string, password: string, saving: boolean): boolean {
  return !saving && login.trim() !== "" && password.trim() !== "";
}

export function enterSavesAccount(login: string, saving: boolean): boolean {
  return !saving && login.trim() !== "";
}

/** The success toast's subtitle for a saved card: its last four digits. */
export function savedCardLabel(number: string): string {
  return `•••• ${digitsOf(number).slice(-4)}`;
}
