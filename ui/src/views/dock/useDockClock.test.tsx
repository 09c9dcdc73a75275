import { act } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../../test/fakeHost";
import { summary } from "../../test/items";
import { reactRootPerTest } from "../../test/reactRoot";
import { scriptedPage } from "../../test/scriptedHost";
import type { ItemCardProps } from "./card/ItemCard";
import { DOCK_CLOCK_MS, useDockClock } from "./useDockClock";

const view = reactRootPerTest();
let Card: (props: ItemCardProps) => React.ReactNode;

beforeAll(async () => {
  Card = (await import("./card/ItemCard")).ItemCard;
}, 60_000);

beforeEach(() => {
  scriptedPage("main");
  vi.useFakeTimers();
  vi.setSystemTime(new Date("2025-03-01T10:00:22Z"));
});

afterEach(() => {
  vi.useRealTimers();
  leaveWindow();
  localStorage.clear();
});

// Copied at 10:00:00; the dock shown `shows` times, visible or not.
function Dock({ visible, shows }: { visible: boolean; shows: number }) {
  const clock = useDockClock(visible, shows);
  const none = async () => {};
  return (
    <Card
      item={summary({ createdAt: "2025-03-01T10:00:00Z", textPreview: "x" })}
      index={0}
      selected={false}
      clock={clock}
      onSelect={() => {}}
      onContextMenu={() => {}}
      onCopy={none}
      onPinToggle={none}
      onDelete={none}
      onOpenFile={none}
      onRevealInFolder={none}
      onCopyPath={none}
      onCopyFile={none}
      onPinToDesktop={() => {}}
    />
  );
}

const age = () => view.host.querySelector(".card-age")!.textContent;
const later = (ms: number) => vi.setSystemTime(Date.now() + ms);

describe("the dock's clock", { timeout: 20_000 }, () => {
  it("keeps a card's age current to the minute while the dock stays shown, and not by any other drawing", async () => {
    view.render(<Dock visible shows={1} />);
    expect(age()).toBe("22s");
    // The dock drawn again for another reason leaves the memoised card alone.
    await act(async () => vi.advanceTimersByTime(30_000));
    view.render(<Dock visible shows={1} />);
    expect(age()).toBe("22s");
    await act(async () => vi.advanceTimersByTime(DOCK_CLOCK_MS - 30_000 - 1));
    expect(age()).toBe("22s");
    await act(async () => vi.advanceTimersByTime(1));
    expect(age()).toBe("1m");
    await act(async () => vi.advanceTimersByTime(2 * DOCK_CLOCK_MS));
    expect(age()).toBe("3m");
  });

  it("reads the ages again at every showing, also one that finds the content still shown, and not while hidden", async () => {
    view.render(<Dock visible shows={1} />);
    view.render(<Dock visible={false} shows={1} />);
    await act(async () => vi.advanceTimersByTime(3 * DOCK_CLOCK_MS));
    expect(age()).toBe("22s");
    view.render(<Dock visible shows={2} />);
    expect(age()).toBe("3m");
    // A paste hid the window without a hide request: the next showing finds the dock visible.
    later(5 * DOCK_CLOCK_MS);
    view.render(<Dock visible shows={3} />);
    expect(age()).toBe("8m");
  });
});
