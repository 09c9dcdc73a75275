import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../../test/fakeHost";
import { reactRootPerTest } from "../../test/reactRoot";
import { scriptedPage, settle, type ScriptedHost } from "../../test/scriptedHost";

const view = reactRootPerTest();
let host: ScriptedHost;
let choose: (days: number) => void;

const retention = {
  getter: "get_history_retention_days",
  setter: "set_history_retention_days",
  argsFor: (days: number) => ({ days }),
};

async function mountRetention(initial = 30) {
  const { useShellValue, wholeNumber } = await import("./useShellValue");
  function Retention() {
    const [days, setDays] = useShellValue({ ...retention, fromShell: wholeNumber }, initial);
    choose = setDays;
    return <output>{days}</output>;
  }
  view.render(<Retention />);
  await act(settle);
}

const shown = () => view.host.querySelector("output")!.textContent;

beforeEach(() => {
  host = scriptedPage("settings");
});

afterEach(() => {
  leaveWindow();
  vi.restoreAllMocks();
});

describe("a value the shell holds", () => {
  it("shows the shell's answer once read, and the initial value when the read fails", async () => {
    host.answer("get_history_retention_days", () => 14);
    await mountRetention();
    expect(shown()).toBe("14");
  });

  it("keeps the initial value when the getter fails or answers something else", async () => {
    host.fail("get_history_retention_days", { message: "store locked" });
    await mountRetention();
    expect(shown()).toBe("30");
  });

  it("shows a choice at once and sends it", async () => {
    host.answer("get_history_retention_days", () => 30);
    await mountRetention();
    act(() => choose(7));
    expect(shown()).toBe("7");
    await act(settle);
    expect(host.argsOf("set_history_retention_days")).toEqual([{ days: 7 }]);
    expect(shown()).toBe("7");
  });

  it("after a refused choice shows the shell's value again and writes the failure to the console", async () => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    host.answer("get_history_retention_days", () => 30).fail("set_history_retention_days", { message: "write failed" });
    await mountRetention();
    act(() => choose(7));
    expect(shown()).toBe("7");
    await act(settle);
    expect(shown()).toBe("30");
    expect(host.commands()).toEqual(["get_history_retention_days", "set_history_retention_days", "get_history_retention_days"]);
    expect(errors).toHaveBeenCalledWith("set_history_retention_days failed", { message: "write failed" });
  });

  it("does not let a late read-back undo a newer choice", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    let refuse = true;
    host
      .answer("get_history_retention_days", () => 30)
      .answer("set_history_retention_days", () => (refuse ? Promise.reject({ message: "busy" }) : null));
    await mountRetention();
    act(() => {
      choose(7);
      refuse = false;
      choose(14);
    });
    await act(settle);
    expect(shown()).toBe("14");
  });
});
