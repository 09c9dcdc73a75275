import { afterEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../test/fakeHost";
import { scriptedPage, settle } from "../test/scriptedHost";

afterEach(() => {
  leaveWindow();
  localStorage.clear();
  vi.restoreAllMocks();
});

async function loadStore() {
  return (await import("./langStore")).useLangStore;
}

describe("LangStore", () => {
  it.each([
    [null, "en"],
    ["ru", "ru"],
    // A code without a dictionary stays in use.
    ["de", "de"],
  ])("starts with the stored language %j as %j", async (stored, expected) => {
    if (stored) localStorage.setItem("quorbin.lang", stored);
    scriptedPage();
    const store = await loadStore();
    expect(store.getState().lang).toBe(expected);
  });

  it("setLang stores the code, changes t and tn and tells every window", async () => {
    const host = scriptedPage();
    const store = await loadStore();
    const { t } = store.getState();
    await store.getState().setLang("uz");
    expect(localStorage.getItem("quorbin.lang")).toBe("uz");
    expect(store.getState().t).not.toBe(t);
    expect(store.getState().t("notify.copy")).toBe("Nusxalandi");
    expect(store.getState().tn("ctx.pinAll", 2)).toBe("2 ta elementni mahkamlash");
    expect(host.emitted).toEqual([{ event: "quorbin-lang-changed", payload: "uz" }]);
  });

  it("setLang warns when the event cannot be sent and keeps the new language", async () => {
    const host = scriptedPage();
    host.fail("plugin:event|emit", "emit refused");
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const store = await loadStore();
    await store.getState().setLang("ru");
    expect(store.getState().lang).toBe("ru");
    expect(warn).toHaveBeenCalledWith("i18n lang emit failed", "emit refused");
  });

  it("follows another window's change only after hydrate, without a command or an event of its own", async () => {
    const host = scriptedPage();
    const store = await loadStore();
    store.getState().hydrate();
    host.fire("quorbin-lang-changed", "ru");
    await settle();
    expect(store.getState().lang).toBe("ru");
    expect(localStorage.getItem("quorbin.lang")).toBe("ru");
    expect(host.calls).toEqual([]);
  });

  it("a window that never hydrated keeps its language", async () => {
    const host = scriptedPage();
    const store = await loadStore();
    await store.getState().setLang("en");
    host.fire("quorbin-lang-changed", "ru");
    expect(store.getState().lang).toBe("en");
  });

  it("hydrate re-reads the stored language and attaches one listener however often it runs", async () => {
    const host = scriptedPage();
    const store = await loadStore();
    store.getState().hydrate();
    localStorage.setItem("quorbin.lang", "uz");
    store.getState().hydrate();
    expect(store.getState().lang).toBe("uz");
    const seen: string[] = [];
    store.subscribe((state) => seen.push(state.lang));
    host.fire("quorbin-lang-changed", "ru");
    expect(seen).toEqual(["ru"]);
  });
});
