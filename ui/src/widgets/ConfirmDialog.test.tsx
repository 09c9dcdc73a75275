import { describe, expect, it, vi } from "vitest";

import { reactRootPerTest } from "../test/reactRoot";
import { ConfirmDialog } from "./ConfirmDialog";
import { isModalOpen } from "./modalState";

const view = reactRootPerTest();

function open(overrides: Partial<Parameters<typeof ConfirmDialog>[0]> = {}) {
  const props = { title: "Empty trash?", message: "Gone for good.", confirmLabel: "Empty trash", cancelLabel: "Cancel", onConfirm: vi.fn(), onCancel: vi.fn(), ...overrides };
  view.render(<ConfirmDialog {...props} />);
  return props;
}

const dialog = () => view.host.querySelector<HTMLElement>('[role="alertdialog"]')!;
const button = (name: string) => [...view.host.querySelectorAll("button")].find((b) => b.textContent === name)!;

function press(key: string, target: EventTarget = document.activeElement ?? document.body) {
  const event = new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true });
  target.dispatchEvent(event);
  return event;
}

describe("ConfirmDialog", () => {
  it("is a modal alert dialog named by its title and described by its message, with the focus on confirm", () => {
    open();
    expect(dialog().getAttribute("aria-modal")).toBe("true");
    expect(document.getElementById(dialog().getAttribute("aria-labelledby")!)?.textContent).toBe("Empty trash?");
    expect(document.getElementById(dialog().getAttribute("aria-describedby")!)?.textContent).toBe("Gone for good.");
    expect(document.activeElement).toBe(button("Empty trash"));
    const labels = [...dialog().querySelectorAll("button")].map((b) => b.textContent);
    expect(labels).toEqual(["Cancel", "Empty trash"]);
  });

  it("has no description without a message", () => {
    open({ message: undefined });
    expect(dialog().hasAttribute("aria-describedby")).toBe(false);
  });

  it.each([
    ["Enter", "onConfirm"],
    ["Escape", "onCancel"],
  ] as const)("takes %s before any other handler of the page", (key, action) => {
    const behind = vi.fn();
    window.addEventListener("keydown", behind);
    const props = open();
    const event = press(key);
    window.removeEventListener("keydown", behind);
    expect(props[action]).toHaveBeenCalledTimes(1);
    expect(event.defaultPrevented).toBe(true);
    expect(behind).not.toHaveBeenCalled();
  });

  it.each([
    ["Cancel", () => button("Cancel").focus(), "onCancel"],
    ["the confirm button", () => button("Empty trash").focus(), "onConfirm"],
    ["no button", () => (document.activeElement as HTMLElement | null)?.blur(), "onConfirm"],
  ] as const)("Enter with the focus on %s does that button's action, once", (_, focus, action) => {
    const props = open();
    focus();
    const event = press("Enter");
    expect(event.defaultPrevented).toBe(true);
    const other = action === "onConfirm" ? "onCancel" : "onConfirm";
    expect(props[action]).toHaveBeenCalledTimes(1);
    expect(props[other]).not.toHaveBeenCalled();
  });

  it("leaves other keys to the page", () => {
    const props = open();
    expect(press("Delete").defaultPrevented).toBe(false);
    expect(props.onConfirm).not.toHaveBeenCalled();
    expect(props.onCancel).not.toHaveBeenCalled();
  });

  it("cancels on a click on the dimming layer and confirms on its button", () => {
    const props = open();
    view.host.querySelector<HTMLElement>('[data-testid="confirm-dim"]')!.click();
    expect(props.onCancel).toHaveBeenCalledTimes(1);
    button("Empty trash").click();
    expect(props.onConfirm).toHaveBeenCalledTimes(1);
  });

  it("counts as an open modal layer while mounted", () => {
    expect(isModalOpen()).toBe(false);
    open();
    expect(isModalOpen()).toBe(true);
    view.render(null);
    expect(isModalOpen()).toBe(false);
  });
});
