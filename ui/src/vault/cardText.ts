// How the card form and the card face write a card's texts. The shell decides what is stored; these
// only shape what the user types and sees.

/** The shell accepts card numbers of 13 to 19 digits; the form keeps as many as it may save. */
export const CARD_NUMBER_MAX_DIGITS = 19;
/** 19 digits and the blanks between their five blocks. */
export const CARD_NUMBER_FIELD_LENGTH = CARD_NUMBER_MAX_DIGITS + 4;
export const CARD_NUMBER_MIN_DIGITS = 13;

export function digitsOf(text: string): string {
  return text.replace(/[^0-9]/g, "");
}

/** A blank after every block of four digits that another digit follows. */
export function groupDigits(digits: string): string {
  return digits.replace(/(\d{4})(?=\d)/g, "$1 ").trim();
}

/** What the number field shows for a typed text: at most 19 digits, in blocks of four. */
export function formatCardNumberInput(text: string): string {
  return groupDigits(digitsOf(text).slice(0, CARD_NUMBER_MAX_DIGITS));
}

/** The first four digits, written MM/YY once there are more than two. */
export function formatExpirationInput(text: string): string {
  const digits = digitsOf(text).slice(0, 4);
  return digits.length <= 2 ? digits : `${digits.slice(0, 2)}/${digits.slice(2)}`;
}

export function formatCvvInput(text: string): string {
  return digitsOf(text).slice(0, 4);
}

function prefix(digits: string, length: number): number {
  return digits.length >= length ? Number(digits.slice(0, length)) : 0;
}

/** The brand the form's badge names while the user types; the saved brand is the shell's. */
export function guessCardBrand(digits: string): string {
  const p2 = prefix(digits, 2);
  const p4 = prefix(digits, 4);
  if (p4 === 8600 || p4 === 5614) return "UzCard";
  if (p4 === 9860) return "Humo";
  if (digits.startsWith("4")) return "Visa";
  if ((p2 >= 51 && p2 <= 55) || (p4 >= 2221 && p4 <= 2720)) return "Mastercard";
  if (p2 === 34 || p2 === 37) return "Amex";
  if (p4 === 6011 || p2 === 65) return "Discover";
  if (p2 === 35) return "JCB";
  return "Card";
}

/** Brands whose cards usually carry no CVV. */
export function brandNeedsNoCvv(brand: string | null): boolean {
  return brand === "UzCard" || brand === "Humo";
}

const brandColours: Readonly<Record<string, readonly [string, string]>> = {
  Visa: ["#1A1F71", "#2E3DA8"],
  Mastercard: ["#EB001B", "#F79E1B"],
  "American Express": ["#006FCF", "#2E5BBA"],
  UzCard: ["#00A859", "#007A40"],
  Humo: ["#0085C7", "#0066A3"],
  Mir: ["#4DB45E", "#3A8A47"],
  Discover: ["#FF6000", "#C04800"],
  JCB: ["#0E4C96", "#C8102E"],
};
const otherBrand = ["#7C3AED", "#5B21B6"] as const;

export function cardBrandBackground(brand: string): string {
  const [from, to] = Object.hasOwn(brandColours, brand) ? brandColours[brand] : otherBrand;
  return `linear-gradient(135deg, ${from} 0%, ${to} 100%)`;
}

export interface ShownHolder {
  text: string;
  shortened: boolean;
}

/** The holder's name as it fits on the face: whole, as first name and initials, or cut. */
export function abbreviateHolder(name: string, compact: boolean): ShownHolder {
  const limit = compact ? 11 : 22;
  const whole = name.trim();
  const length = (text: string) => [...text].length;
  if (length(whole) <= limit) return { text: whole, shortened: false };
  const words = whole.split(/\s+/);
  if (words.length >= 2) {
    const initials = [words[0], ...words.slice(1).map((word) => `${[...word][0]}.`)].join(" ");
    if (length(initials) <= limit) return { text: initials, shortened: true };
    if (length(words[0]) <= limit) return { text: words[0], shortened: true };
  }
  return { text: `${[...whole].slice(0, limit - 1).join("")}…`, shortened: true };
}

/** Markup pasted from web pages, reduced to its words; any other text as it stands. */
export function stripMarkup(text: string): string {
  const looksLikeMarkup = (/<[A-Za-z]/.test(text) && /<\/[A-Za-z]/.test(text)) || text.includes("data-pm-slice");
  if (!looksLikeMarkup) return text;
  return text.replace(/<[^>]*>/g, "").replace(/\s+/g, " ").trim();
}
