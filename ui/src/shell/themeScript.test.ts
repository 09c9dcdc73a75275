import { afterEach, describe, expect, it, vi } from "vitest";

import html from "../../index.html?raw";

// The start-up theme script as the document carries it: the one inline script of index.html.
const inline = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)];

function runThemeScript() {
  new Function(inline[0][1])();
}

function lightSystem(matches: boolean) {
  vi.stubGlobal("matchMedia", (query: string) => ({ matches: matches && query === "(prefers-color-scheme: light)" }));
}

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  localStorage.clear();
  document.documentElement.removeAttribute("data-theme");
});

describe("the start-up theme script", () => {
  it("is the only inline script and comes before the page's module", () => {
    expect(inline).toHaveLength(1);
    expect(html.indexOf("<script>")).toBeLessThan(html.indexOf('<script type="module"'));
  });

  it.each([
    [null, false, "dark"],
    ["", false, "dark"],
    ["dark", true, "dark"],
    ["light", false, "light"],
    ["system", true, "light"],
    ["system", false, "dark"],
    // Another stored text is written as it is; the dark variables then apply.
    ["sepia", true, "sepia"],
  ])("stored %j with a light system %s sets data-theme %j", (stored, systemLight, expected) => {
    if (stored !== null) localStorage.setItem("quorbin.theme", stored);
    lightSystem(systemLight);
    runThemeScript();
    expect(document.documentElement.getAttribute("data-theme")).toBe(expected);
  });

  it("takes the dark theme for 'system' where media queries cannot be evaluated", () => {
    localStorage.setItem("quorbin.theme", "system");
    vi.stubGlobal("matchMedia", undefined);
    runThemeScript();
    expect(document.documentElement.getAttribute("data-theme")).toBe("dark");
  });

  it("swallows unreadable storage and sets no attribute", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new DOMException("denied", "SecurityError");
    });
    expect(runThemeScript).not.toThrow();
    expect(document.documentElement.hasAttribute("data-theme")).toBe(false);
  });
});
