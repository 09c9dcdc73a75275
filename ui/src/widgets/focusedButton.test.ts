import { afterEach, describe, expect, it } from "vitest";

import { focusedButtonIn } from "./focusedButton";

afterEach(() => document.body.replaceChildren());

function page() {
  document.body.innerHTML = `
    <button id="behind">Behind</button>
    <div id="panel"><p id="text">Sure?</p><input id="field"><button id="cancel">Cancel</button><button id="ok">OK</button></div>`;
  return (id: string) => document.getElementById(id);
}

describe("focusedButtonIn", () => {
  it.each([
    ["the panel's Cancel", "cancel", "cancel"],
    ["the panel's confirm button", "ok", "ok"],
    ["a text of the panel", "text", null],
    ["a field of the panel", "field", null],
    ["a button behind the panel", "behind", null],
    ["the page's body", null, null],
  ])("with the focus on %s", (_, focused, found) => {
    const byId = page();
    const target = focused === null ? document.body : byId(focused);
    expect(focusedButtonIn(byId("panel"), target)?.id ?? null).toBe(found);
  });

  it("finds nothing without a panel", () => {
    const byId = page();
    expect(focusedButtonIn(null, byId("ok"))).toBeNull();
  });
});
