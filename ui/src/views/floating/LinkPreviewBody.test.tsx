import { afterEach, describe, expect, it } from "vitest";

import { summary } from "../../test/items";
import { reactRootPerTest } from "../../test/reactRoot";
import { useSettingsStore } from "../../theme/settingsStore";
import { LinkPreviewBody } from "./LinkPreviewBody";

const view = reactRootPerTest();

afterEach(() => useSettingsStore.setState({ linkPreviewsEnabled: true }));

const fetched = { title: "Example", description: "A page", imagePath: null, siteName: "example.com", fetchedAt: "2025-03-01T10:00:00Z", failed: false };

function render(text: string, linkPreviewsEnabled = true) {
  useSettingsStore.setState({ linkPreviewsEnabled });
  const item = summary({ contentType: "url", textPreview: text, linkPreview: fetched });
  view.render(<LinkPreviewBody item={item} text={text} color="#60A5FA" />);
}

describe("a link preview's text", () => {
  it("links a web address to itself, in a new browsing context without a referrer", () => {
    render("https://example.com/page");
    const link = view.host.querySelector("a");
    expect(link?.getAttribute("href")).toBe("https://example.com/page");
    expect(link?.getAttribute("target")).toBe("_blank");
    expect(link?.getAttribute("rel")).toContain("noreferrer");
  });

  it.each(["javascript:alert(document.cookie)", "data:text/html,<b>x</b>", "file:///C:/secret.txt"])(
    "shows '%s' as plain text with no link",
    (text) => {
      render(text);
      expect(view.host.querySelector("a")).toBeNull();
      expect(view.host.textContent).toContain(text);
      expect(view.host.textContent).toContain("Example");
    },
  );

  it("shows the plain text block when link previews are off", () => {
    render("https://example.com/page", false);
    expect(view.host.querySelector("a")).toBeNull();
    expect(view.host.querySelector("pre")?.textContent).toBe("https://example.com/page");
  });
});
