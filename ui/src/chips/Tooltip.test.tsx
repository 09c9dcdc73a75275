import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { reactRootPerTest } from "../test/reactRoot";
import { Tooltip } from "./Tooltip";
import { placeTooltip } from "./tooltipPlacement";

describe("placeTooltip", () => {
  const view = { width: 800, height: 300 };
  const size = { width: 100, height: 24 };

  it("sits 6 px below the anchor, centred", () => {
    expect(placeTooltip({ left: 100, top: 40, width: 40, height: 20 }, size, view, "bottom")).toEqual({ left: 70, top: 66, placement: "bottom" });
  });

  it("opens above a button in the bottom row of a short window", () => {
    expect(placeTooltip({ left: 100, top: 250, width: 40, height: 30 }, size, view, "bottom")).toEqual({ left: 70, top: 220, placement: "top" });
  });

  it("flips top to bottom near the window's top", () => {
    expect(placeTooltip({ left: 100, top: 20, width: 40, height: 20 }, size, view, "top")).toMatchObject({ top: 46, placement: "bottom" });
  });

  it("keeps 6 px inside the right and the left edge", () => {
    expect(placeTooltip({ left: 780, top: 40, width: 20, height: 20 }, size, view, "bottom").left).toBe(694);
    expect(placeTooltip({ left: 0, top: 40, width: 10, height: 20 }, size, view, "bottom").left).toBe(6);
  });

  it("keeps the left edge when it is wider than the window", () => {
    expect(placeTooltip({ left: 10, top: 40, width: 10, height: 20 }, { width: 900, height: 24 }, view, "bottom").left).toBe(6);
  });
});

describe("Tooltip", () => {
  const view = reactRootPerTest();

  beforeEach(() => {
    vi.useFakeTimers();
  });

  afterEach(() => {
    vi.useRealTimers();
  });

  const tooltip = () => document.querySelector<HTMLElement>('[role="tooltip"]');

  function renderButton(onClick = vi.fn(), onMouseEnter = vi.fn()) {
    view.render(
      <Tooltip label="Copy to clipboard" shortcut="C" placement="top">
        <button type="button" onClick={onClick} onMouseEnter={onMouseEnter}>
          copy
        </button>
      </Tooltip>,
    );
    return view.host.querySelector("button")!;
  }

  it("shows after its delay at the end of the body, keeping the element's own handlers", () => {
    const onEnter = vi.fn();
    const button = renderButton(vi.fn(), onEnter);
    act(() => button.dispatchEvent(new MouseEvent("mouseover", { bubbles: true })));
    expect(onEnter).toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(349));
    expect(tooltip()).toBeNull();
    act(() => vi.advanceTimersByTime(1));
    const shown = tooltip()!;
    expect(shown.parentElement).toBe(document.body);
    expect(shown.textContent).toBe("Copy to clipboardC");
    expect(shown.querySelector("kbd.pc-tooltip-kbd")?.textContent).toBe("C");
    expect(shown.classList).toContain("pc-tooltip");
    expect(shown.style.visibility).toBe("visible");
  });

  it("hides at once on a click, which still reaches the element", () => {
    const onClick = vi.fn();
    const button = renderButton(onClick);
    act(() => button.focus());
    act(() => vi.advanceTimersByTime(350));
    expect(tooltip()).not.toBeNull();
    act(() => button.click());
    expect(onClick).toHaveBeenCalled();
    expect(tooltip()).toBeNull();
  });

  it("never shows when the pointer leaves before the delay", () => {
    const button = renderButton();
    act(() => button.dispatchEvent(new MouseEvent("mouseover", { bubbles: true })));
    act(() => button.dispatchEvent(new MouseEvent("mouseout", { bubbles: true })));
    act(() => vi.advanceTimersByTime(1000));
    expect(tooltip()).toBeNull();
  });

  it("cancels its timer when the element goes away", () => {
    const button = renderButton();
    act(() => button.dispatchEvent(new MouseEvent("mouseover", { bubbles: true })));
    view.render(<div />);
    act(() => vi.advanceTimersByTime(1000));
    expect(tooltip()).toBeNull();
  });
});
