export type CategoryKind = "text" | "number" | "phone" | "email" | "code" | "color" | "image" | "url" | "file" | "credential" | "card";

/** An item's page-side category: its kind, with the colour of a colour and the language of code. */
export type ItemCategory =
  | { kind: Exclude<CategoryKind, "color" | "code"> }
  | { kind: "color"; value: string }
  | { kind: "code"; language: string };

export interface PhoneCountry {
  /** The calling code's digits, 1 to 4 of them. */
  code: string;
  iso: string;
  name: string;
}

export interface PhoneNumber {
  country?: PhoneCountry;
  e164: string;
  display: string;
}
