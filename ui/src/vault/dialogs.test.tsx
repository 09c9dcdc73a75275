import { act } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../test/fakeHost";
import { summary } from "../test/items";
import { reactRootPerTest } from "../test/reactRoot";
import { scriptedPage, settle, type ScriptedHost } from "../test/scriptedHost";

const view = reactRootPerTest();
let host: ScriptedHost;
const id = (n: number) => `00000000-0000-4000-8000-${String(n).padStart(12, "0")}`;
const item = (n: number, textPreview: string | null) => summary({ id: id(n), textPreview });

beforeAll(() => Promise.all([import("./SaveCardDialog"), import("./SaveAccountDialog")]), 60_000);

beforeEach(() => {
  host = scriptedPage("main");
});

afterEach(() => leaveWindow());

const field = (caption: string) => {
  const label = [...document.querySelectorAll("label")].find((node) => node.textContent === caption)!;
  return document.getElementById(label.htmlFor) as HTMLInputElement;
};
const buttonNamed = (text: string) => [...document.querySelectorAll("button")].find((node) => node.textContent === text)!;

// Types as the browser would: the new value, then React's change event.
function type(input: HTMLInputElement, value: string) {
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  act(() => {
    setter.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}
// At the focused element, as the browser sends a key.
const press = (key: string) => {
  const event = new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true });
  act(() => void (document.activeElement ?? document.body).dispatchEvent(event));
  return event;
};

async function openCardDialog(items: ReturnType<typeof item>[], guesses: unknown = items.map(() => null)) {
  host.answer("detect_card_fields", () => guesses);
  const { SaveCardDialog } = await import("./SaveCardDialog");
  const calls = { closed: 0, saved: [] as string[] };
  view.render(<SaveCardDialog items={items} onClose={() => calls.closed++} onSaved={(label) => calls.saved.push(label)} />);
  await act(settle);
  return calls;
}

describe("SaveCardDialog", () => {
  it("asks the shell about the items' texts once and fills the form from its guesses", async () => {
    await openCardDialog(
      [item(1, "4111 1111 1111 1111"), item(2, "12/29"), item(3, "123"), item(4, "john smith")],
      [
        { field: "number", normalized: "4111111111111111", brand: "Visa" },
        { field: "expiration", normalized: "12/29", brand: null },
        { field: "cvv", normalized: "123", brand: null },
        { field: "holder", normalized: "JOHN SMITH", brand: null },
      ],
    );
    expect(host.argsOf("detect_card_fields")).toEqual([{ items: ["4111 1111 1111 1111", "12/29", "123", "john smith"] }]);
    expect(field("Card Number").value).toBe("4111 1111 1111 1111");
    expect(field("Expiration (MM/YY)").value).toBe("12/29");
    expect(field("CVV").value).toBe("123");
    expect(field("CVV").type).toBe("password");
    expect(field("Cardholder Name").value).toBe("JOHN SMITH");
    expect(document.querySelector('[data-testid="card-badge"]')?.textContent).toBe("Visa");
  });

  it("sends an empty text for an item without preview and leaves the form to the user when detection fails", async () => {
    host.fail("detect_card_fields", "invalid args");
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const { SaveCardDialog } = await import("./SaveCardDialog");
    view.render(<SaveCardDialog items={[item(1, null)]} onClose={() => {}} onSaved={() => {}} />);
    await act(settle);
    expect(host.argsOf("detect_card_fields")).toEqual([{ items: [""] }]);
    expect(field("Card Number").value).toBe("");
    expect(warn).toHaveBeenCalledWith("detect_card_fields failed", "invalid args");
  });

  it("formats what is typed and names the brand from four digits on", async () => {
    await openCardDialog([item(1, "x")]);
    type(field("Card Number"), "371");
    expect(document.querySelector('[data-testid="card-badge"]')).toBeNull();
    type(field("Card Number"), "3714-4963 5398431");
    expect(field("Card Number").value).toBe("3714 4963 5398 431");
    expect(document.querySelector('[data-testid="card-badge"]')?.textContent).toBe("Amex");
    expect(field("Card Number").maxLength).toBe(23);
    type(field("Card Number"), "8600 1234");
    expect(document.body.textContent).toContain("UzCard / Humo cards usually don't need a CVV.");
    type(field("Expiration (MM/YY)"), "1229");
    expect(field("Expiration (MM/YY)").value).toBe("12/29");
    type(field("Cardholder Name"), "ivan petrov");
    expect(field("Cardholder Name").value).toBe("IVAN PETROV");
  });

  it("enables Save Card at 13 digits and saves the fields as shown, with the items' ids in order", async () => {
    host.answer("save_card", () => id(99));
    const calls = await openCardDialog([item(2, "a"), item(1, "b")]);
    type(field("Card Number"), "411111111111");
    expect(buttonNamed("Save Card").disabled).toBe(true);
    type(field("Card Number"), "4111111111111");
    expect(buttonNamed("Save Card").disabled).toBe(false);
    type(field("CVV"), "12a3");
    act(() => buttonNamed("Save Card").click());
    await act(settle);
    expect(host.argsOf("save_card")).toEqual([
      { sourceIds: [id(2), id(1)], number: "4111 1111 1111 1", exp: "", cvv: "123", holder: "", label: null },
    ]);
    expect(calls.saved).toEqual(["•••• 1111"]);
  });

  it("saves on Enter even with 12 digits and shows the shell's refusal, then lets the user try again", async () => {
    host.fail("save_card", { message: "card number length must be 13-19 digits" });
    const calls = await openCardDialog([item(1, "a")]);
    type(field("Card Number"), "411111111111");
    const enter = press("Enter");
    await act(settle);
    expect(enter.defaultPrevented).toBe(true);
    expect(document.querySelector('[role="alert"]')?.textContent).toBe("card number length must be 13-19 digits");
    expect(calls.saved).toEqual([]);
    press("Enter");
    await act(settle);
    expect(host.argsOf("save_card")).toHaveLength(2);
  });

  it("leaves Enter alone while the number is blank, and closes on Escape and on the backdrop", async () => {
    const calls = await openCardDialog([item(1, "a")]);
    expect(press("Enter").defaultPrevented).toBe(false);
    expect(press("Escape").defaultPrevented).toBe(true);
    act(() => (document.querySelector('[data-testid="vault-dialog-dim"]') as HTMLElement).click());
    expect(calls.closed).toBe(2);
    expect(host.argsOf("save_card")).toEqual([]);
  });

  it("runs one save at a time", async () => {
    let answer: (value: string) => void = () => {};
    host.answer("save_card", () => new Promise<string>((resolve) => (answer = resolve)));
    await openCardDialog([item(1, "a")]);
    type(field("Card Number"), "4111111111111111");
    act(() => buttonNamed("Save Card").click());
    press("Enter");
    expect(buttonNamed("Save Card").disabled).toBe(true);
    answer(id(5));
    await act(settle);
    expect(host.argsOf("save_card")).toHaveLength(1);
  });

  it("counts as an open modal layer while it is shown", async () => {
    const { isModalOpen } = await import("../widgets/modalState");
    await openCardDialog([item(1, "a")]);
    expect(isModalOpen()).toBe(true);
    view.render(null);
    expect(isModalOpen()).toBe(false);
  });
});

async function openAccountDialog() {
  host.answer("save_credential", () => id(77));
  const { SaveAccountDialog } = await import("./SaveAccountDialog");
  const calls = { closed: 0, saved: [] as string[] };
  view.render(
    <SaveAccountDialog
      loginItem={item(1, " me@example.com ")}
      passwordItem={item(2, "hunter2")}
      onClose={() => calls.closed++}
      onSaved={(login) => calls.saved.push(login)}
    />,
  );
  await act(settle);
  return calls;
}

describe("SaveAccountDialog", () => {
  it("saves the two items by id and reports the trimmed login", async () => {
    const calls = await openAccountDialog();
    expect(field("Password").type).toBe("password");
    act(() => buttonNamed("Save").click());
    await act(settle);
    expect(host.argsOf("save_credential")).toEqual([{ loginId: id(1), passwordId: id(2), label: null }]);
    expect(calls.saved).toEqual(["me@example.com"]);
  });

  it("swaps texts and ids, so that the first item is saved as the password", async () => {
    const calls = await openAccountDialog();
    act(() => buttonNamed("Swap").click());
    expect(field("Login").value).toBe("hunter2");
    press("Enter");
    await act(settle);
    expect(host.argsOf("save_credential")).toEqual([{ loginId: id(2), passwordId: id(1), label: null }]);
    expect(calls.saved).toEqual(["hunter2"]);
  });

  it("changes only the toast by an edited login, and disables Save once a field is blank", async () => {
    const calls = await openAccountDialog();
    type(field("Login"), "someone else");
    act(() => buttonNamed("Save").click());
    await act(settle);
    expect(host.argsOf("save_credential")[0]).toEqual({ loginId: id(1), passwordId: id(2), label: null });
    expect(calls.saved).toEqual(["someone else"]);
    type(field("Login"), "  ");
    expect(buttonNamed("Save").disabled).toBe(true);
    expect(press("Enter").defaultPrevented).toBe(false);
  });

  it("shows and hides the password with its eye", async () => {
    await openAccountDialog();
    act(() => (document.querySelector('button[aria-label="Show password"]') as HTMLButtonElement).click());
    expect(field("Password").type).toBe("text");
    expect(document.querySelector('button[aria-label="Hide password"]')).not.toBeNull();
  });
});
