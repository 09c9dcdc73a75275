export type Values = Readonly<Record<string, string | number>>;

/** Fills {name} placeholders from `values`; a name that is not among them stays as written. */
export function fill(text: string, values: Values): string {
  return text.replace(/\{(\w+)\}/g, (placeholder, name: string) =>
    Object.hasOwn(values, name) ? String(values[name]) : placeholder,
  );
}
