import { describe, expect, it } from "vitest";

import { linkHref } from "./linkHref";

describe("the link of a preview's text", () => {
  it.each([
    { text: "https://example.com/a?b=1", href: "https://example.com/a?b=1" },
    { text: "http://example.com", href: "http://example.com/" },
    { text: "HTTPS://Example.com/x", href: "https://example.com/x" },
    { text: "javascript:alert(1)", href: null },
    { text: " javascript:alert(document.cookie)", href: null },
    { text: "JaVaScRiPt:alert(1)", href: null },
    { text: "data:text/html,<script>alert(1)</script>", href: null },
    { text: "file:///C:/Windows/system32", href: null },
    { text: "vbscript:msgbox", href: null },
    { text: "ftp://example.com/file", href: null },
    { text: "//example.com/relative", href: null },
    { text: "/path/only", href: null },
    { text: "example.com", href: null },
    { text: "", href: null },
  ])("'$text' links to $href", ({ text, href }) => {
    expect(linkHref(text)).toBe(href);
  });
});
