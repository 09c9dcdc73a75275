const webSchemes = new Set(["http:", "https:"]);

/**
 * The address a preview's text links to: only an absolute http or https URL. Anything else, such
 * as a "javascript:" text imported from a backup, is shown as plain text and never followed.
 */
export function linkHref(text: string): string | null {
  let url: URL;
  try {
    url = new URL(text);
  } catch {
    return null;
  }
  return webSchemes.has(url.protocol) ? url.href : null;
}
