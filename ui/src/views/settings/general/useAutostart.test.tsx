import { act } from "react";
import { describe, expect, it, vi } from "vitest";

import { reactRootPerTest } from "../../../test/reactRoot";
import { settle } from "../../../test/scriptedHost";
import { settingsPagePerTest } from "../../../test/settingsPage";
import type { Autostart } from "./useAutostart";

const view = reactRootPerTest();
const page = settingsPagePerTest();
let autostart: Autostart;

async function mount() {
  const { useAutostart } = await import("./useAutostart");
  function Probe() {
    autostart = useAutostart();
    return null;
  }
  view.render(<Probe />);
  await act(settle);
}

describe("start at login", () => {
  it("shows the framework's answer when the section opens", async () => {
    page.host().answer("plugin:autostart|is_enabled", () => true);
    await mount();
    expect(autostart.enabled).toBe(true);
  });

  it("stays off and says so in the console when the first question fails", async () => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    page.host().fail("plugin:autostart|is_enabled", "no registry");
    await mount();
    expect(autostart.enabled).toBe(false);
    expect(errors).toHaveBeenCalledWith("autostart isEnabled failed", "no registry");
  });

  it.each([
    { what: "the real state read again", reread: () => false, shown: false },
    { what: "the opposite of the request when asking fails too", reread: () => Promise.reject("gone"), shown: true },
  ])("after a refused switch off shows $what", async ({ reread, shown }) => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    let first = true;
    page.host()
      .answer("plugin:autostart|is_enabled", () => {
        if (!first) return reread();
        first = false;
        return true;
      })
      .fail("plugin:autostart|disable", "denied");
    await mount();
    await act(() => autostart.toggle(false));
    expect(autostart.enabled).toBe(shown);
    expect(errors).toHaveBeenCalledWith("autostart toggle failed", "denied");
  });

  it("shows the requested state once the framework took it", async () => {
    await mount();
    await act(() => autostart.toggle(true));
    expect(page.host().commands()).toEqual(["plugin:autostart|is_enabled", "plugin:autostart|enable"]);
    expect(autostart.enabled).toBe(true);
  });

  it("keeps the switch as it was when reset cannot switch it off", async () => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    page.host().answer("plugin:autostart|is_enabled", () => true).fail("plugin:autostart|disable", "denied");
    await mount();
    await act(() => autostart.disable());
    expect(autostart.enabled).toBe(true);
    expect(errors).toHaveBeenCalledWith("autostart disable failed", "denied");
  });
});
