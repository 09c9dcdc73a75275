import { describe, expect, it } from "vitest";

import { classifyItem } from "./classifyItem";
import { detectLanguage } from "./detectLanguage";
import { languagePatterns } from "./languagePatterns";
import { isHtmlText, isLaravelText } from "./markup";
import { isShellText } from "./shell";
import { isSqlText } from "./sql";

function pattern(lang: string, kind: "strong" | "signals", index: number) {
  const row = languagePatterns.find((r) => r.lang === lang)!;
  return row[kind]![index];
}

describe("the patterns written for linear time", () => {
  // Each answer is what the pattern's earlier, backtracking form gave.
  it.each<[string, "strong" | "signals", number, string, boolean]>([
    ["ruby", "strong", 3, "def a\n  1\nend", true],
    ["ruby", "strong", 3, "x\ndef a\nend", true],
    ["ruby", "strong", 3, "  def a\nend\ndef b\n", true],
    ["ruby", "strong", 3, "def a\n\n\n  end  ", true],
    ["ruby", "strong", 3, "def a\n", false],
    ["ruby", "strong", 3, "end\ndef a\n", false],
    ["ruby", "strong", 3, "def a end\n", false],
    ["julia", "strong", 1, "function f(x)\n  x\nend", true],
    ["julia", "strong", 1, "local y = 1\nfunction f(x)\n  x\nend", true],
    ["julia", "strong", 1, "if a then b end\nfunction g()\nend", true],
    ["julia", "strong", 1, "function f(x)\n  then\nend", false],
    ["julia", "strong", 1, "function f(x)\nx\nend\nlocal z\n", false],
    ["julia", "strong", 1, "function f(x) end", false],
    ["haskell", "signals", 13, "  | x = 1", true],
    ["haskell", "signals", 13, "\n| x = 1", true],
    ["haskell", "signals", 13, " \n| x = 1", true],
    ["haskell", "signals", 13, "f x\n  | x > 0\n  = 1", true],
    ["haskell", "signals", 13, "a\n| x = 1", false],
    ["haskell", "signals", 13, "| x = 1", false],
    ["laravel", "signals", 12, "{{ $x }}", true],
    ["laravel", "signals", 12, "{{a{b}}", true],
    ["laravel", "signals", 12, "} {{ name }}", true],
    ["laravel", "signals", 12, "{{}}", false],
    ["laravel", "signals", 12, "{{a}b}}", false],
    ["ruby", "signals", 10, "#{x}", true],
    ["ruby", "signals", 10, "#{a{b}", true],
    ["ruby", "signals", 10, "}#{a}", true],
    ["ruby", "signals", 10, "#{}", false],
    ["c", "signals", 1, "char name(int a) {", true],
    ["c", "signals", 1, "char * name() {", true],
    ["c", "signals", 1, "char  *name(void) {", false],
    ["c", "signals", 1, "char*name() {", false],
    ["python", "strong", 2, "x = 1\n\n\n    def f(a):\n", true],
    ["go", "signals", 4, "x := 1", true],
    ["go", "signals", 4, "x = 1", false],
    ["typescript", "signals", 7, "name?: string", true],
    ["css", "signals", 4, "12px", true],
  ])("%s %s %i on %j: %s", (lang, kind, index, text, expected) => {
    expect(pattern(lang, kind, index).test(text)).toBe(expected);
  });
});

// Texts of a megabyte that repeat the start of a construct, or a run that a pattern began anywhere
// in, and never finish it. Read with backtracking from every start, each took minutes (the square
// of a million steps); in linear time each takes well under a second, so the bound is no race.
describe("classifying a megabyte of adversarial text", () => {
  const megabyte = 1 << 20;
  it.each([
    "a",
    "1",
    " \n",
    "{{",
    "#{",
    '"${',
    'f"{',
    "Partial<",
    "import ",
    "fn ",
    "fn a<",
    "def a(",
    "def\n",
    "case a(",
    "char ",
    "char a(",
    "function.",
    "function a(",
    "function f()\n",
    "when(",
  ])("repeating %j", (unit) => {
    const text = `x${unit.repeat(Math.ceil(megabyte / unit.length))}x`;
    const started = performance.now();
    classifyItem({ contentType: "plainText", textPreview: text });
    // Each test on its own, so that none is skipped by an earlier test that claims the text.
    detectLanguage(text);
    isHtmlText(text);
    isLaravelText(text);
    isSqlText(text);
    isShellText(text);
    expect(performance.now() - started).toBeLessThan(20_000);
  }, 60_000);
});
