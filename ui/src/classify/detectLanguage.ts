import { languagePatterns, type LanguagePattern, type Pattern } from "./languagePatterns";

function matching(patterns: readonly Pattern[] | undefined, text: string): number {
  return patterns ? patterns.filter((pattern) => pattern.test(text)).length : 0;
}

/** Whether the row claims the text, and its score: a strong match outweighs any number of signals. */
export function scoreRow(row: LanguagePattern, text: string): { qualifies: boolean; score: number } {
  const strong = matching(row.strong, text);
  const signals = matching(row.signals, text);
  return { qualifies: strong > 0 || signals >= row.threshold, score: 100 * strong + signals };
}

/** The best-scoring language; a tie goes to the row earlier in the table. */
export function detectLanguage(text: string): string | undefined {
  let best: { lang: string; score: number } | undefined;
  for (const row of languagePatterns) {
    const { qualifies, score } = scoreRow(row, text);
    if (qualifies && (!best || score > best.score)) best = { lang: row.lang, score };
  }
  return best?.lang;
}
