import { act } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";

import { reactRootPerTest } from "../../test/reactRoot";
import { settle } from "../../test/scriptedHost";
import { settingsPagePerTest } from "../../test/settingsPage";

const view = reactRootPerTest();
const page = settingsPagePerTest();

const load = async () => ({
  ...(await import("./useWindowChrome")),
  ...(await import("../../theme/settingsStore")),
});

// The first import compiles the stores' module graph.
beforeAll(load, 60_000);

async function mountChrome() {
  const loaded = await load();
  function Chrome() {
    loaded.useWindowChrome();
    return null;
  }
  view.render(<Chrome />);
  await act(settle);
  return loaded.useSettingsStore;
}


describe("the settings window's frame", () => {
  it("takes the dark colours and theme at start, and the title in the page's language", async () => {
    localStorage.setItem("quorbin.lang", "ru");
    await mountChrome();
    expect(page.host().argsOf("set_titlebar_colors")).toEqual([{ label: "settings", background: 0x0b1535, foreground: 0xe6e8ef, border: 0x1a2548 }]);
    expect(page.host().argsOf("plugin:window|set_theme")).toEqual([{ label: "settings", theme: "dark" }]);
    const [{ title }] = page.host().argsOf("plugin:window|set_title");
    expect(title).toMatch(/^Quorbin — /);
    expect(title).not.toBe("Quorbin — Settings");
  });

  it("is repainted light at once when the theme turns light, and follows the system for 'system'", async () => {
    const store = await mountChrome();
    await act(() => store.getState().setTheme("light"));
    await act(settle);
    expect(page.host().argsOf("set_titlebar_colors").at(-1)).toEqual({ label: "settings", background: 0xe8ecf4, foreground: 0x1a1f33, border: 0xc9d0de });
    expect(page.host().argsOf("plugin:window|set_theme").at(-1)).toEqual({ label: "settings", theme: "light" });
    await act(() => store.getState().setTheme("system"));
    await act(settle);
    expect(page.host().argsOf("plugin:window|set_theme").at(-1)).toEqual({ label: "settings", theme: null });
    expect(page.host().argsOf("set_titlebar_colors").at(-1)).toMatchObject({ background: 0x0b1535 });
  });

  it("writes each refused operation to the console under its own text", async () => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    page.host()
      .fail("plugin:window|set_theme", "no theme")
      .fail("set_titlebar_colors", { message: "no window" })
      .fail("plugin:window|set_title", "no title");
    await mountChrome();
    expect(errors.mock.calls.map(([text]) => text).sort()).toEqual(["setTheme failed", "setTitle failed", "set_titlebar_colors failed"]);
  });
});
