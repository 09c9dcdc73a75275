import { beforeAll, describe, expect, it } from "vitest";

import { settle } from "../../../test/scriptedHost";
import { settingsPagePerTest } from "../../../test/settingsPage";

const page = settingsPagePerTest();

const load = () => import("./frontendSettings");

// The first import compiles the stores' whole module graph.
beforeAll(load, 60_000);

describe("the page settings a backup carries", () => {
  it("are all null on a fresh installation", async () => {
    const { buildFrontendSettings } = await load();
    expect(buildFrontendSettings()).toEqual({ theme: null, lang: null, filterOrder: null, chipAlignment: null });
  });

  it("are the stored texts as they stand, without validation", async () => {
    localStorage.setItem("quorbin.theme", "blue");
    localStorage.setItem("quorbin.lang", "ru");
    localStorage.setItem("quorbin.filterOrder.v1", '["url","text","nonsense"]');
    localStorage.setItem("quorbin.chipAlignment.v1", "center");
    const { buildFrontendSettings } = await load();
    expect(buildFrontendSettings()).toEqual({ theme: "blue", lang: "ru", filterOrder: ["url", "text", "nonsense"], chipAlignment: "center" });
  });

  it.each(["not json", "[1,2]", '["text",3]', '{"0":"text"}', '"text"'])("carry no category order for the stored %s", async (stored) => {
    localStorage.setItem("quorbin.filterOrder.v1", stored);
    const { buildFrontendSettings } = await load();
    expect(buildFrontendSettings().filterOrder).toBeNull();
  });
});

describe("applying the page settings of an import", () => {
  it("takes the valid keys and passes over a theme and a language the page does not have", async () => {
    localStorage.setItem("quorbin.theme", "dark");
    localStorage.setItem("quorbin.lang", "en");
    const { applyFrontendSettings } = await load();
    await applyFrontendSettings({ theme: "blue", lang: "de", filterOrder: ["url", "pinned"], chipAlignment: "center" });
    await settle();
    expect(localStorage.getItem("quorbin.theme")).toBe("dark");
    expect(localStorage.getItem("quorbin.lang")).toBe("en");
    expect(localStorage.getItem("quorbin.chipAlignment.v1")).toBe("center");
    const order = JSON.parse(localStorage.getItem("quorbin.filterOrder.v1")!) as string[];
    // The store puts the categories the list lacks back in; the two it names keep their order.
    expect(order).toHaveLength(13);
    expect(order.indexOf("url")).toBeLessThan(order.indexOf("pinned"));
    expect(page.host().emitted.map((e) => e.event)).toEqual(["quorbin-filter-order-changed", "quorbin-chip-alignment-changed"]);
  });

  it("applies theme and language and tells the other windows", async () => {
    const { applyFrontendSettings } = await load();
    await applyFrontendSettings({ theme: "light", lang: "ru", filterOrder: [], chipAlignment: "right" });
    await settle();
    expect(document.documentElement.getAttribute("data-theme")).toBe("light");
    expect(localStorage.getItem("quorbin.lang")).toBe("ru");
    expect(localStorage.getItem("quorbin.filterOrder.v1")).toBeNull();
    expect(localStorage.getItem("quorbin.chipAlignment.v1")).toBeNull();
    expect(page.host().emitted).toEqual([
      { event: "quorbin-theme-changed", payload: "light" },
      { event: "quorbin-lang-changed", payload: "ru" },
    ]);
  });

  it.each([null, "light", ["light"], 7])("passes over %s, which is no object", async (value) => {
    const { applyFrontendSettings } = await load();
    await applyFrontendSettings(value);
    await settle();
    expect(page.host().emitted).toEqual([]);
  });
});
