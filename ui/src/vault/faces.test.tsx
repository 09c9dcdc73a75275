import { act } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../test/fakeHost";
import { summary } from "../test/items";
import { reactRootPerTest } from "../test/reactRoot";
import { scriptedPage, settle, type ScriptedHost } from "../test/scriptedHost";

const view = reactRootPerTest();
let host: ScriptedHost;
const CARD = "00000000-0000-4000-8000-0000000000c1";
const ACCOUNT = "00000000-0000-4000-8000-0000000000a1";

const card = (overrides = {}) => ({
  id: CARD,
  last4: "1111",
  exp: "12/29",
  holder: "JOHN SMITH",
  label: null,
  brand: "Visa",
  bank: null,
  hasCvv: true,
  ...overrides,
});

beforeAll(() => Promise.all([import("./CardFace"), import("./AccountFace")]), 60_000);

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
  host = scriptedPage("main");
});

afterEach(() => {
  vi.useRealTimers();
  leaveWindow();
});

async function showCard(details: object | null, compact = false) {
  host.answer("get_card", () => details);
  const { CardFace } = await import("./CardFace");
  view.render(<CardFace item={summary({ id: CARD, contentType: "card" })} compact={compact} />);
  await act(settle);
}

async function showAccount(login = "me@example.com") {
  host.answer("get_credential", () => ({ id: ACCOUNT, login, label: null }));
  const { AccountFace } = await import("./AccountFace");
  view.render(<AccountFace item={summary({ id: ACCOUNT, contentType: "credential" })} search="" />);
  await act(settle);
}

const text = (testId: string) => view.host.querySelector(`[data-testid="${testId}"]`)?.textContent;
const button = (label: string) => view.host.querySelector<HTMLButtonElement>(`button[aria-label="${label}"]`);
const shortNames = () => [...view.host.querySelectorAll(".field-row-short")].map((node) => node.textContent);
const click = async (label: string) => {
  act(() => button(label)!.click());
  await act(settle);
};
const toasts = () => host.emitted.filter((e) => e.event === "quorbin:notify").map((e) => e.payload);

describe("CardFace", () => {
  it("stays on loading… when the card cannot be read", async () => {
    await showCard(null);
    expect(view.host.textContent).toBe("loading…");
  });

  it("shows the brand, the last four digits and every field row, with no secret in the page", async () => {
    await showCard(card());
    expect(text("card-number")).toBe("•••• •••• •••• 1111");
    expect(view.host.querySelector(".vault-face")?.textContent).toBe("Visa•••• •••• •••• 1111JOHN SMITH12/29");
    expect(shortNames()).toEqual(["Number", "Date", "CVV", "Name"]);
    expect(host.commands()).toEqual(["get_card"]);
  });

  it("leaves out the bottom line, the date, CVV and name rows when the card has none of them", async () => {
    await showCard(card({ exp: "", holder: "", hasCvv: false }));
    expect(shortNames()).toEqual(["Number"]);
    expect(view.host.querySelector(".vault-face")!.children).toHaveLength(2);
  });

  it("reads '•••• ' and the last four in compact mode and shortens a long holder", async () => {
    await showCard(card({ holder: "ABCDEFGHIJKLMNO" }), true);
    expect(text("card-number")).toBe("•••• 1111");
    expect(view.host.textContent).toContain("ABCDEFGHIJ…");
  });

  it("reveals the number in blocks for 3 s, or until the eye is clicked again", async () => {
    host.answer("reveal_card_number", () => "4111111111111111");
    await showCard(card());
    await click("Show");
    expect(text("card-number")).toBe("4111 1111 1111 1111");
    act(() => vi.advanceTimersByTime(2999));
    expect(text("card-number")).toBe("4111 1111 1111 1111");
    act(() => vi.advanceTimersByTime(1));
    expect(text("card-number")).toBe("•••• •••• •••• 1111");

    await click("Show");
    await click("Hide");
    expect(text("card-number")).toBe("•••• •••• •••• 1111");
    expect(host.argsOf("reveal_card_number")).toEqual([{ id: CARD }, { id: CARD }]);
  });

  it("ignores a click while a request of the face is still answering", async () => {
    let answer: (value: string) => void = () => {};
    host.answer("reveal_card_number", () => new Promise<string>((resolve) => (answer = resolve)));
    await showCard(card());
    const reveals = view.host.querySelectorAll<HTMLButtonElement>('button[aria-label="Show"]');
    act(() => reveals[0].click());
    act(() => reveals[1].click());
    await click("Copy number");
    expect(host.commands()).toEqual(["get_card", "reveal_card_number"]);
    answer("4111111111111111");
    await act(settle);
    await click("Copy number");
    expect(host.commands()).toContain("copy_card_number");
  });

  it.each([
    ["Copy number", "copy_card_number", { kind: "copyNumber", title: "Card number copied", subtitle: "Auto-clears from clipboard in 30s" }],
    ["Copy expiration", "copy_card_exp", { kind: "copyExp", title: "Expiration copied" }],
    ["Copy CVV", "copy_card_cvv", { kind: "copyCvv", title: "CVV copied", subtitle: "Auto-clears from clipboard in 15s" }],
    ["Copy holder name", "copy_card_holder", { kind: "copyHolder", title: "Holder name copied" }],
  ])("%s runs %s, marks its row for 1.1 s and sends its toast", async (label, command, toast) => {
    await showCard(card());
    await click(label);
    expect(host.argsOf(command)).toEqual([{ id: CARD }]);
    expect(toasts()).toEqual([toast]);
    expect(view.host.querySelectorAll("[data-copied]")).toHaveLength(1);
    act(() => vi.advanceTimersByTime(1100));
    expect(view.host.querySelectorAll("[data-copied]")).toHaveLength(0);
  });

  it("sends no toast and marks nothing when a copy fails", async () => {
    host.fail("copy_card_number", { message: "clipboard write: busy" });
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    await showCard(card());
    await click("Copy number");
    expect(toasts()).toEqual([]);
    expect(view.host.querySelectorAll("[data-copied]")).toHaveLength(0);
    expect(warn).toHaveBeenCalledWith("card copy failed", { message: "clipboard write: busy" });
  });

  it("keeps the click from reaching the card", async () => {
    host.answer("reveal_card_number", () => "4111111111111111");
    host.answer("get_card", () => card());
    const { CardFace } = await import("./CardFace");
    const onCard = vi.fn();
    view.render(
      <div onClick={onCard}>
        <CardFace item={summary({ id: CARD, contentType: "card" })} compact={false} />
      </div>,
    );
    await act(settle);
    await click("Copy number");
    await click("Show");
    expect(host.commands()).toContain("copy_card_number");
    expect(onCard).not.toHaveBeenCalled();
  });
});

describe("AccountFace", () => {
  it("masks the password until revealed and strips markup from what it shows", async () => {
    host.answer("reveal_credential_password", () => "<p>s3cret</p>");
    await showAccount("<b>me</b> <i>x</i>");
    expect(text("account-login")).toBe("me x");
    expect(text("account-password")).toBe("••••••••••");
    await click("Show");
    expect(text("account-password")).toBe("s3cret");
    act(() => vi.advanceTimersByTime(3000));
    expect(text("account-password")).toBe("••••••••••");
  });

  it("copies the password with its toast and the login with its own", async () => {
    await showAccount();
    await click("Copy password");
    act(() => vi.advanceTimersByTime(1100));
    await click("Copy login");
    expect(host.commands().filter((cmd) => cmd !== "show_notifications_window")).toEqual([
      "get_credential",
      "copy_credential_password",
      "copy_credential_login",
    ]);
    expect(toasts()).toEqual([
      { kind: "copyPassword", title: "Password copied", subtitle: "Auto-clears from clipboard in 30s" },
      { kind: "copyLogin", title: "Login copied" },
    ]);
  });
});
