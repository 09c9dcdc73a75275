import { describe, expect, it } from "vitest";

import { isModalOpen, registerModal } from "./modalState";

describe("modal layers", () => {
  it("stay open while any one is registered, and a second release changes nothing", () => {
    const first = registerModal();
    const second = registerModal();
    first();
    first();
    expect(isModalOpen()).toBe(true);
    second();
    expect(isModalOpen()).toBe(false);
  });
});
