import { scoreRow } from "./detectLanguage";
import { laravel } from "./languagePatterns";

const documentStart = /<!DOCTYPE\s+html|<html[\s>]/i;
const openingTag = /<[A-Za-z][\w-]*(?=[\s>])/g;
const closingTag = /<\/[A-Za-z][\w-]*>/g;

/** A document, or at least three tags of which one closes. */
export function isHtmlText(text: string): boolean {
  if (documentStart.test(text)) return true;
  const closing = text.match(closingTag)?.length ?? 0;
  const opening = text.match(openingTag)?.length ?? 0;
  return closing >= 1 && opening + closing >= 3;
}

export function isLaravelText(text: string): boolean {
  return scoreRow(laravel, text).qualifies;
}
