import { act } from "react";
import { describe, expect, it, vi } from "vitest";

import { summary } from "../test/items";
import { reactRootPerTest } from "../test/reactRoot";
import { emptyAdvancedFilter, type AdvancedFilter } from "./advancedFilter";
import { AdvancedFilterPopover } from "./AdvancedFilterPopover";

const view = reactRootPerTest();

const items = [summary({ id: "1", sourceApp: "code.exe" }), summary({ id: "2", sourceApp: "notepad.exe" }), summary({ id: "3", sourceApp: "code.exe" })];

function show(filter: AdvancedFilter, list = items) {
  const onChange = vi.fn();
  const onClose = vi.fn();
  view.render(<AdvancedFilterPopover items={list} filter={filter} onChange={onChange} onClose={onClose} />);
  return { onChange, onClose };
}

const button = (text: string) => [...view.host.querySelectorAll("button")].find((b) => b.textContent === text)!;

describe("AdvancedFilterPopover", () => {
  it("lists the source apps by count and reports each change at once", () => {
    const { onChange } = show(emptyAdvancedFilter);
    const pills = [...view.host.querySelectorAll("button[title]")].map((b) => b.getAttribute("title"));
    expect(pills).toEqual(["code.exe", "notepad.exe"]);
    act(() => button("notepad.exe").click());
    expect(onChange).toHaveBeenLastCalledWith({ ...emptyAdvancedFilter, sourceApps: ["notepad.exe"] });
    act(() => button("This week").click());
    expect(onChange).toHaveBeenLastCalledWith({ ...emptyAdvancedFilter, dateRange: "week" });
    act(() => view.host.querySelector<HTMLButtonElement>('[role="switch"]')!.click());
    expect(onChange).toHaveBeenLastCalledWith({ ...emptyAdvancedFilter, pinnedOnly: true });
  });

  it("adds a chosen app at the end and removes one chosen again", () => {
    const { onChange } = show({ ...emptyAdvancedFilter, sourceApps: ["notepad.exe"] });
    act(() => button("code.exe").click());
    expect(onChange).toHaveBeenLastCalledWith({ ...emptyAdvancedFilter, sourceApps: ["notepad.exe", "code.exe"] });
    act(() => button("notepad.exe").click());
    expect(onChange).toHaveBeenLastCalledWith({ ...emptyAdvancedFilter, sourceApps: [] });
  });

  it("offers Reset only while the filter is active and says whether it is", () => {
    show(emptyAdvancedFilter);
    expect(button("Reset").disabled).toBe(true);
    expect(view.host.textContent).toContain("No extra filter");
    const { onChange } = show({ ...emptyAdvancedFilter, pinnedOnly: true });
    expect(view.host.textContent).toContain("Filter active");
    act(() => button("Reset").click());
    expect(onChange).toHaveBeenLastCalledWith(emptyAdvancedFilter);
  });

  it("says so when the history has no apps, and closes from its button or a click outside", () => {
    const { onClose } = show(emptyAdvancedFilter, [summary({ sourceApp: null })]);
    expect(view.host.textContent).toContain("No apps in history yet.");
    act(() => view.host.querySelector<HTMLButtonElement>('[aria-label="Close"]')!.click());
    act(() => view.host.querySelector<HTMLDivElement>(".fixed.inset-0")!.click());
    expect(onClose).toHaveBeenCalledTimes(2);
  });
});
