// The simulated desktop's windows as Windows stacks them and gives them the keyboard: the dock,
// a topmost window, over the taskbar; the keys typed on the page reaching the window in front.
import assert from "node:assert/strict";
import { test } from "node:test";

import { copyInEditor, dockHidden, frame, frameOf, listItems, openDesktop, programWindow, SCALE, shown, sim } from "./desktop.js";
import { untilIdle } from "./sim.js";
import { eventually, useProgramAndBrowser } from "./harness.js";

const session = useProgramAndBrowser();

// The window element the page shows at a point of the page, by its label or class.
function ownerAt(page, x, y) {
  return page.evaluate(([x, y]) => {
    const element = document.elementFromPoint(x, y);
    const owner = element?.closest(".window, .taskbar");
    return owner?.dataset.label ?? owner?.className ?? element?.tagName ?? null;
  }, [x, y]);
}

// Whether the browser's keyboard focus is inside the frame of the window `label`, on an input.
function typingInto(page, label) {
  return frame(page, label).evaluate((element) => {
    const inner = element.querySelector("iframe");
    return document.activeElement === inner && inner.contentDocument?.activeElement?.tagName === "INPUT";
  });
}

test("the dock stands over the taskbar: its lower edge is its own, and a card menu's last row takes the click", async () => {
  const page = await openDesktop(session);
  await copyInEditor(page, "a note to delete");
  await page.keyboard.press("Control+Shift+V");
  await eventually(() => shown(page, "main"), "the dock's frame shown");
  const [{ monitors: [monitor] }] = await sim(page, { op: "screen" });
  const { rect } = await programWindow(page, "main");
  assert.ok(rect[3] > monitor.work[3], `the dock ${rect} reaches over the taskbar below ${monitor.work[3]}`);
  const middle = ((rect[0] + rect[2]) / 2) * SCALE;
  assert.equal(await ownerAt(page, middle, rect[3] * SCALE - 1), "main", "the dock's lower edge");
  assert.equal(await ownerAt(page, middle, monitor.work[3] * SCALE + 1), "main", "the dock over the taskbar's top edge");

  const dock = frameOf(page, "main");
  const card = dock.locator('[data-idx="0"]');
  const box = await card.boundingBox();
  // Low on the card, so that the menu reaches down towards the dock's lower edge.
  await card.click({ button: "right", position: { x: box.width / 2, y: box.height - 4 } });
  const row = dock.getByRole("menu").getByRole("menuitem", { name: /^Delete/ });
  await row.waitFor();
  const rowBox = await row.boundingBox();
  assert.equal(await ownerAt(page, rowBox.x + rowBox.width / 2, rowBox.y + rowBox.height / 2), "main", "Delete is drawn over everything");
  await row.click({ timeout: 5000 });
  await eventually(async () => !(await listItems(page)).some((item) => item.textPreview === "a note to delete"), "the note deleted");
  // The dock stays shown across a reload of the desktop page, and the next test needs it out of
  // the way: its hot key, which showed it above, now hides it.
  await untilIdle(page);
  await page.keyboard.press("Control+Shift+V");
  await dockHidden(page, "its hot key toggling it");
  await page.close();
});

test("the taskbar covers an ordinary window that reaches below the work area, as on Windows", async () => {
  const page = await openDesktop(session);
  const [added, { monitors: [monitor] }] = await sim(
    page,
    { op: "add_app", image: "tall.exe", title: "Tall", rect: [0, 500, 700, 1080] },
    { op: "screen" },
  );
  await eventually(async () => (await page.locator(`.window[data-hwnd="${added.hwnd}"]`).count()) === 1, "the tall window drawn");
  const x = 100 * SCALE;
  assert.equal(await ownerAt(page, x, (monitor.work[3] - 10) * SCALE), "window application", "the window above the taskbar");
  assert.equal(await ownerAt(page, x, (monitor.work[3] + 10) * SCALE), "taskbar", "the taskbar over the window");
  await sim(page, { op: "close_app", app: "tall.exe" });
  await page.close();
});

test("typing after Ctrl+` filters the quick-paste popup: its search field has the keyboard", async () => {
  const page = await openDesktop(session);
  await copyInEditor(page, "zebra crossing");
  await copyInEditor(page, "apple pie");
  await page.keyboard.press("Control+Backquote");
  await eventually(() => shown(page, "quickpaste"), "the popup's frame shown");
  await eventually(() => typingInto(page, "quickpaste"), "the keyboard in the popup's search field");
  await page.keyboard.type("zeb");
  const popup = frameOf(page, "quickpaste");
  assert.equal(await popup.locator("input").inputValue(), "zeb");
  await eventually(async () => {
    const rows = await popup.locator("[data-qp-row]").allInnerTexts();
    return rows.length === 1 && rows[0].includes("zebra crossing");
  }, "the popup listing the zebra alone");
  await page.keyboard.press("Escape");
  await eventually(async () => !(await shown(page, "quickpaste")), "the popup closed by Escape");
  await page.close();
});
