import { act } from "react";
import { describe, expect, it, vi } from "vitest";

import { reactRootPerTest } from "../../../test/reactRoot";
import { isModalOpen } from "../../../widgets/modalState";
import { PassphraseDialog } from "./PassphraseDialog";

const view = reactRootPerTest();

function open(mode: "set" | "enter") {
  const onAnswer = vi.fn();
  view.render(<PassphraseDialog mode={mode} context="Accounts will be encrypted with your passphrase." onAnswer={onAnswer} />);
  return onAnswer;
}

const fields = () => [...view.host.querySelectorAll("input")];
const button = (name: string) => [...view.host.querySelectorAll("button")].find((b) => b.textContent === name)!;

// As React sees typing: the native value setter, then an input event.
function type(input: HTMLInputElement, text: string) {
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  act(() => {
    setter.call(input, text);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

// jsdom has no implicit submission; as in browsers, Enter in a field submits its form unless the
// form's submit button is disabled.
function pressEnter(input: HTMLInputElement) {
  const submit = input.form!.querySelector<HTMLButtonElement>("[type=submit]")!;
  act(() => {
    if (!submit.disabled) input.form!.requestSubmit();
  });
}

describe("PassphraseDialog", () => {
  it("gives back the passphrase exactly as typed, spaces included, in the enter mode", () => {
    const onAnswer = open("enter");
    expect(document.activeElement).toBe(fields()[0]);
    expect(fields()).toHaveLength(1);
    type(fields()[0], "  two words ");
    pressEnter(fields()[0]);
    expect(onAnswer).toHaveBeenCalledExactlyOnceWith("  two words ");
  });

  it("in the set mode submits only a confirmed passphrase of at least 4 characters", () => {
    const onAnswer = open("set");
    const [passphrase, confirmation] = fields();
    type(passphrase, "abc");
    type(confirmation, "abc");
    expect(view.host.textContent).toContain("Use at least 4 characters.");
    expect(button("Set passphrase").disabled).toBe(true);
    type(passphrase, "abcdefghij");
    expect(view.host.textContent).toContain("Passphrases don't match.");
    expect(view.host.textContent).toContain("Fair");
    pressEnter(confirmation);
    expect(onAnswer).not.toHaveBeenCalled();
    type(confirmation, "abcdefghij");
    expect(view.host.textContent).not.toContain("Passphrases don't match.");
    act(() => button("Set passphrase").click());
    expect(onAnswer).toHaveBeenCalledExactlyOnceWith("abcdefghij");
  });

  it("cancels with Escape before the window's other handlers, with Cancel, the close button and the backdrop", () => {
    const behind = vi.fn();
    window.addEventListener("keydown", behind);
    const onAnswer = open("enter");
    act(() => {
      document.body.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true }));
    });
    window.removeEventListener("keydown", behind);
    expect(behind).not.toHaveBeenCalled();
    act(() => button("Cancel").click());
    act(() => view.host.querySelector<HTMLButtonElement>('button[aria-label="Close"]')!.click());
    act(() => view.host.querySelector<HTMLElement>('[data-testid="passphrase-backdrop"]')!.click());
    expect(onAnswer.mock.calls).toEqual([[null], [null], [null], [null]]);
  });

  it("counts as an open modal layer while shown", () => {
    open("set");
    expect(isModalOpen()).toBe(true);
    view.render(null);
    expect(isModalOpen()).toBe(false);
  });

  it("shows the passphrase on request", () => {
    open("enter");
    const toggle = view.host.querySelector<HTMLButtonElement>('button[aria-label="Toggle visibility"]')!;
    expect(fields()[0].type).toBe("password");
    act(() => toggle.click());
    expect(fields()[0].type).toBe("text");
    expect(toggle.getAttribute("aria-pressed")).toBe("true");
  });
});
