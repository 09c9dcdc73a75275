import { act } from "react";
import { describe, expect, it, vi } from "vitest";

import { reactRootPerTest } from "../test/reactRoot";
import { ContextMenu } from "./ContextMenu";
import { separatorRow, type MenuRow } from "./menuRow";
import { isModalOpen } from "./modalState";

const view = reactRootPerTest();

function open(rows: MenuRow[]) {
  const onClose = vi.fn();
  view.render(<ContextMenu x={40} y={30} items={rows} onClose={onClose} />);
  return onClose;
}

const item = (name: string) => [...document.querySelectorAll<HTMLElement>('[role^="menuitem"]')].find((row) => row.textContent?.startsWith(name))!;

describe("ContextMenu", () => {
  it("runs a chosen row, then closes", () => {
    const onSelect = vi.fn();
    const onClose = open([{ id: "a", label: "Paste", shortcut: "Enter", onSelect }, separatorRow("sep1"), { id: "b", label: "Delete", destructive: true }]);
    expect(document.querySelectorAll('[role="separator"]')).toHaveLength(1);
    act(() => item("Paste").click());
    expect(onSelect).toHaveBeenCalledTimes(1);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("swallows Escape and closes; a press outside closes, one inside does not", () => {
    const onClose = open([{ id: "a", label: "Paste" }]);
    const behind = vi.fn();
    window.addEventListener("keydown", behind);
    const escape = new KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true });
    act(() => void document.body.dispatchEvent(escape));
    window.removeEventListener("keydown", behind);
    expect(escape.defaultPrevented).toBe(true);
    expect(behind).not.toHaveBeenCalled();
    expect(onClose).toHaveBeenCalledTimes(1);
    act(() => void item("Paste").dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(onClose).toHaveBeenCalledTimes(1);
    act(() => void document.body.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(onClose).toHaveBeenCalledTimes(2);
  });

  it("toggles a submenu by click without closing, and a submenu row closes the whole menu", () => {
    const onSelect = vi.fn();
    const onClose = open([{ id: "theme", label: "Theme", submenu: [{ id: "dark", label: "Dark", checked: true, onSelect }] }]);
    act(() => item("Theme").click());
    expect(item("Theme").getAttribute("aria-expanded")).toBe("true");
    expect(onClose).not.toHaveBeenCalled();
    expect(item("Dark").getAttribute("aria-checked")).toBe("true");
    act(() => item("Dark").click());
    expect(onSelect).toHaveBeenCalledTimes(1);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("counts as a modal layer while open", () => {
    open([{ id: "a", label: "Paste" }]);
    expect(isModalOpen()).toBe(true);
    view.render(null);
    expect(isModalOpen()).toBe(false);
  });
});
