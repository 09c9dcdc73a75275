import { renderToStaticMarkup } from "react-dom/server";
import { describe, expect, it } from "vitest";

import { Highlight, highlightParts } from "./Highlight";

const marked = (text: string, query: string) => renderToStaticMarkup(<Highlight text={text} query={query} />);

describe("Highlight", () => {
  it("marks every case-insensitive occurrence", () => {
    expect(marked("FOO and foo", " foo ")).toBe('<mark class="search-highlight">FOO</mark> and <mark class="search-highlight">foo</mark>');
  });

  it("takes a dot in the query as a real dot", () => {
    expect(highlightParts("a.b axb", ".")).toEqual(["a", ".", "b axb"]);
    expect(highlightParts("v1.2 v1x2", "1.2")).toEqual(["v", "1.2", " v1x2"]);
  });

  it("escapes every special character of the query", () => {
    const text = "x (a+b)* [c] {d} ^$ | \\ ?";
    for (const query of ["(a+b)*", "[c]", "{d}", "^$", "|", "\\", "?"]) {
      expect(highlightParts(text, query)[1]).toBe(query);
    }
  });

  it.each([
    ["text", ""],
    ["text", "   "],
    ["", "x"],
  ])("shows %j unchanged for the query %j", (text, query) => {
    expect(marked(text, query)).toBe(text);
  });

  it("renders markup in the text as text", () => {
    expect(marked("<img src=x onerror=alert(1)> img", "img")).toBe(
      '&lt;<mark class="search-highlight">img</mark> src=x onerror=alert(1)&gt; <mark class="search-highlight">img</mark>',
    );
  });
});
