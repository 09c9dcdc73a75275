import { describe, expect, it } from "vitest";

import { detectLanguage, scoreRow } from "./detectLanguage";
import { languagePatterns } from "./languagePatterns";
import { languageLooks } from "./looks";

const shape: Array<[string, number, number]> = [
  ["pinescript", 1, 9],
  ["solidity", 2, 9],
  ["laravel", 4, 20],
  ["graphql", 4, 6],
  ["typescript", 5, 9],
  ["css", 0, 5],
  ["javascript", 0, 9],
  ["haskell", 4, 14],
  ["fsharp", 3, 10],
  ["elixir", 3, 9],
  ["clojure", 3, 10],
  ["python", 5, 9],
  ["r", 4, 10],
  ["julia", 6, 12],
  ["rust", 0, 8],
  ["go", 0, 7],
  ["scala", 4, 13],
  ["java", 0, 6],
  ["kotlin", 5, 8],
  ["groovy", 2, 9],
  ["swift", 4, 8],
  ["objectivec", 3, 8],
  ["csharp", 0, 7],
  ["cpp", 0, 6],
  ["c", 0, 5],
  ["php", 2, 8],
  ["ruby", 5, 11],
  ["perl", 3, 9],
  ["lua", 3, 9],
  ["powershell", 3, 8],
  ["dart", 4, 8],
];

describe("languagePatterns", () => {
  it("has the 31 rows in order, each with its numbers of patterns and a threshold of 2", () => {
    expect(languagePatterns.map((row) => [row.lang, row.strong?.length ?? 0, row.signals.length])).toEqual(shape);
    for (const row of languagePatterns) expect(row.threshold).toBe(2);
  });

  it("has a look for every language it can name", () => {
    for (const row of languagePatterns) expect(languageLooks).toHaveProperty(row.lang);
  });

  it("holds the clojure, cpp and c rows as written, but for the linear form of c's function", () => {
    const sources = (lang: string) => {
      const row = languagePatterns.find((r) => r.lang === lang)!;
      const source = (p: unknown) => (p as RegExp).source;
      return { strong: row.strong?.map(source), signals: row.signals.map(source) };
    };
    expect(sources("clojure")).toEqual({
      strong: ["\\(defn\\s+\\w", "\\(ns\\s+[\\w.]+", "\\(def\\s+\\w+\\s+"],
      signals: [
        "\\(defn-?\\s+\\w",
        "\\(def\\s+\\w",
        "\\(ns\\s+[\\w.]+",
        "\\(let\\s*\\[",
        "\\(fn\\s*\\[",
        "\\(println\\s+",
        "\\(if\\s+\\(",
        "#\\(",
        "\\(map\\s+|\\(filter\\s+|\\(reduce\\s+",
        "\\(require\\s+'\\[",
      ],
    });
    expect(sources("cpp").signals).toEqual([
      "#include\\s*<(iostream|vector|string|map|memory|algorithm)>",
      "\\bstd::\\w+",
      "\\bcout\\s*<<",
      "\\b(class|namespace|template)\\s+\\w+",
      "\\b(public|private|protected)\\s*:",
      "\\busing\\s+namespace\\s+std\\s*;",
    ]);
    expect(sources("c").signals).toEqual([
      "#include\\s*<\\w+\\.h>",
      // A parameter list read up to 200 characters, and the star after char matched apart from the
      // blanks that the name needs: the same matches, read in time linear in the text.
      "\\b(int|void|char(?:\\s*\\*)?)\\s+\\w+\\s*\\([^)]{0,200}\\)\\s*\\{",
      "\\bprintf\\s*\\(",
      "\\bstruct\\s+\\w+\\s*\\{",
      "\\b(malloc|free|sizeof|memcpy|memset)\\s*\\(",
    ]);
  });
});

describe("detectLanguage", () => {
  it("prefers one TypeScript strong match over three JavaScript signals", () => {
    const text = "let total: number = 0;\nconsole.log(total);\nconst add = (a, b) => a + b;";
    const row = (lang: string) => scoreRow(languagePatterns.find((r) => r.lang === lang)!, text);
    expect(row("javascript")).toEqual({ qualifies: true, score: 3 });
    expect(row("typescript").score).toBeGreaterThan(100);
    expect(detectLanguage(text)).toBe("typescript");
  });

  it("gives a tie to the row earlier in the table", () => {
    // Two signals each for JavaScript (row 7) and Go (row 16), nothing stronger.
    const text = "const a = 1\nif err != nil {\n  console.log(a)\n}\nb := 2";
    expect(scoreRow(languagePatterns.find((r) => r.lang === "go")!, text).qualifies).toBe(true);
    expect(detectLanguage(text)).toBe("javascript");
  });

  it.each([
    ["clojure", "(ns my.app)\n(defn greet [name]\n  (println \"Hello\" name))"],
    ["cpp", '#include <iostream>\nusing namespace std;\nint main() {\n  cout << "hi";\n}'],
    ["c", '#include <stdio.h>\nint main(void) {\n  printf("hi\\n");\n  return 0;\n}'],
    ["python", 'def greet(name):\n    print(f"Hello {name}")\n'],
    ["rust", 'fn main() {\n    let mut v = vec![1, 2];\n    println!("{:?}", v);\n}'],
    ["go", 'package main\n\nimport "fmt"\n\nfunc main() {\n\tx := 1\n\tfmt.Println(x)\n}'],
    ["java", 'public class Main {\n  public static void main(String[] args) {\n    System.out.println("hi");\n  }\n}'],
    ["csharp", 'using System;\nnamespace App {\n  class P { static void Main() { Console.WriteLine("hi"); } }\n}'],
    ["kotlin", 'fun main() {\n    val name = "Kotlin"\n    println("Hello, $name")\n}'],
    ["swift", 'import SwiftUI\nstruct V: View {\n  @State var n = 0\n}'],
    ["ruby", "class Dog < Animal\n  def bark\n    puts 'woof'\n  end\nend"],
    ["lua", "local function greet(name)\n  print('hi ' .. name)\nend"],
    ["php", '<?php\n$name = "x";\necho $name;'],
    ["laravel", "Route::get('/users', [UserController::class, 'index']);"],
    ["haskell", 'main :: IO ()\nmain = do\n  putStrLn "hi"'],
    ["elixir", 'defmodule Greeter do\n  def hello(name) do\n    IO.puts("Hello #{name}")\n  end\nend'],
    ["css", ".card {\n  color: red;\n  padding: 4px;\n}"],
    ["powershell", 'Get-ChildItem -Path C:\\ | Where-Object { $_.Length -gt 100 }'],
    ["perl", "#!/usr/bin/perl\nuse strict;\nmy $x = 1;"],
    ["graphql", "query GetUser($id: ID!) {\n  user(id: $id) { name }\n}"],
    ["dart", "import 'package:flutter/material.dart';\nclass App extends StatelessWidget {}"],
    ["julia", "using LinearAlgebra\nfunction f(x)\n  x + 1\nend"],
    ["solidity", "pragma solidity ^0.8.0;\ncontract Token {}"],
    ["pinescript", "//@version=5\nindicator(\"My script\")\nplot(close)"],
  ])("names %s", (lang, text) => {
    expect(detectLanguage(text)).toBe(lang);
  });

  it.each([["(415) 555-0123"], ["#abcd"], ["<b>"], ["cd"], ["git status"], ["Read-Only memory"], ["Meet at 10:30 tomorrow"]])(
    "names nothing for %j",
    (text) => {
      expect(detectLanguage(text)).toBeUndefined();
    },
  );
});
