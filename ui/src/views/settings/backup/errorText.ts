/** The text of a failure: a `message` property's, an error's message, else its plain text form. */
export function errorText(failure: unknown): string {
  if (typeof failure === "object" && failure !== null && "message" in failure) return String(failure.message);
  return String(failure);
}
