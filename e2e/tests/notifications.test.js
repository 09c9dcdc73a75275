// Toasts as a person meets them: another window's page asks for one, the notification window
// shows it in its corner with only the toast taking the mouse, and hides once it is gone. The
// notifications page runs on Playwright's clock, so its 5 s lifetime passes when the test says.
import assert from "node:assert/strict";
import { test } from "node:test";
import { setTimeout as delay } from "node:timers/promises";

import { expectNoSeriousViolations } from "./a11y.js";
import { admittedPage, eventually, evaluateWithBridge, pageModuleSource, useProgramAndBrowser } from "./harness.js";
import { simFrom } from "./sim.js";

const session = useProgramAndBrowser();
const notifySource = pageModuleSource("notify/notify.ts");

// The dock's page, with the page's own `notify` at hand.
async function senderPage() {
  const page = await admittedPage(session.chrome.context, session.program);
  await page.evaluate(async (source) => {
    window.sender = await import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
  }, notifySource);
  return page;
}

// The notifications window's page at the window's own size, recording the commands it sends.
async function notificationsPage(theme = "dark") {
  const page = await session.chrome.context.newPage();
  await page.setViewportSize({ width: 380, height: 480 });
  await page.clock.install();
  const sent = [];
  page.on("websocket", (socket) => {
    if (socket.url().includes("/ipc")) socket.on("framesent", (frame) => sent.push(JSON.parse(frame.payload).cmd));
  });
  await page.goto(`${session.program.url}/w/notifications/index.html?window=notifications`);
  await page.evaluate((theme) => localStorage.setItem("quorbin.theme", theme), theme);
  sent.length = 0;
  await page.reload();
  // Its first region (none) follows the listener it attached on mounting.
  await eventually(() => sent.includes("set_notifications_hit_region"), "the notifications page starting");
  // From here on the page's time moves only when a test moves it.
  await page.clock.pauseAt(Date.now() + 1000);
  return { page, sent };
}

// Runs `body({ sender, page, sent })` with the dock's page and the notifications page, which
// opens after the simulated desktop got `monitors` when they are given; both close afterwards.
async function withToastPages({ theme = "dark", monitors } = {}, body) {
  const sender = await senderPage();
  let notifications;
  try {
    if (monitors) await simFrom(sender, [{ op: "monitors", monitors }]);
    notifications = await notificationsPage(theme);
    await body({ sender, ...notifications });
  } finally {
    await notifications?.page.close();
    await sender.close();
  }
}

function notify(sender, payload) {
  return sender.evaluate((payload) => window.sender.notify(payload), payload);
}

// The simulated notification window: {visible, rect, region}.
async function notificationWindow(sender) {
  const [windows] = await simFrom(sender, [{ op: "windows" }]);
  return windows.find((w) => w.label === "notifications");
}

function box(rects) {
  return [
    Math.min(...rects.map((r) => r[0])),
    Math.min(...rects.map((r) => r[1])),
    Math.max(...rects.map((r) => r[2])),
    Math.max(...rects.map((r) => r[3])),
  ];
}

// axe-core yields to the page's timers, which the paused clock holds: they run while the page's
// time creeps on at a tenth of real time, too slow for a toast to expire meanwhile.
async function expectAccessible(page, what) {
  let checking = true;
  const checked = expectNoSeriousViolations(page, what);
  const stop = () => (checking = false);
  checked.then(stop, stop);
  while (checking) {
    await page.clock.runFor(1);
    await delay(10);
  }
  await checked;
}

// Lets the card's entrance end, then the page's next frames measure it where it stays.
async function settled(page) {
  await page.locator("[data-toast-card]").last().evaluate((card) => Promise.all(card.getAnimations().map((a) => a.finished)));
  await page.clock.runFor(100);
}

const WIDTH = 1600;

test("a toast from the dock's page shows in its corner, takes the mouse only where it is and goes after 5 s", async () => {
  const monitors = [{ rect: [0, 0, WIDTH, 900], work: [0, 0, WIDTH, 860], scale: 1 }];
  await withToastPages({ monitors }, async ({ sender, page }) => {
    assert.equal((await notificationWindow(sender)).visible, false);
    await notify(sender, { kind: "copy", title: "Copied", subtitle: "hello from notepad" });
    const card = page.locator("[data-toast-card]");
    await card.waitFor();
    assert.match(await card.innerText(), /Copied\s+hello from notepad/);
    await settled(page);
    const shown = await notificationWindow(sender);
    assert.equal(shown.visible, true);
    assert.deepEqual(shown.rect, [WIDTH - 392, 12, WIDTH - 12, 492], "the window stands in the top-right corner");
    const cardBox = await card.boundingBox();
    const region = box(shown.region);
    const expected = [cardBox.x - 1, cardBox.y - 1, cardBox.x + cardBox.width, cardBox.y + cardBox.height];
    for (const [at, value] of region.entries())
      assert.ok(Math.abs(value - expected[at]) <= 1, `region ${region} covers the toast ${expected}`);
    await expectAccessible(page, "a toast in the dark theme");

    await page.clock.runFor(5000);
    await eventually(async () => (await notificationWindow(sender)).visible === false, "the window hiding");
    // The card may still be playing its way out, on the page's held clock.
    await eventually(async () => {
      await page.clock.runFor(50);
      return (await card.count()) === 0;
    }, "the card gone");
    assert.equal((await notificationWindow(sender)).region, null);
  });
});

test("Undo on the toast of an item moved to the trash restores it", async () => {
  await withToastPages({ theme: "light" }, async ({ sender, page }) => {
    const id = await evaluateWithBridge(sender, async ({ ipc, sim, updated }) => {
      await sim.copyText("notepad.exe", "bring me back");
      const { id } = await updated;
      await ipc.invoke("delete_item", { id });
      return id;
    });
    const listed = () => evaluateWithBridge(sender, async ({ ipc }) => (await ipc.invoke("list_items", {})).map((item) => item.id));
    assert.ok(!(await listed()).includes(id));
    const restored = { kind: "restore", title: "Restored", subtitle: "bring me back" };
    await notify(sender, {
      kind: "delete",
      title: "Moved to trash",
      subtitle: "bring me back",
      action: { label: "Undo", command: "restore_item", args: { id }, successNotify: restored },
    });
    const undo = page.getByRole("button", { name: "Undo" });
    await undo.waitFor();
    await settled(page);
    await expectAccessible(page, "a toast with Undo in the light theme");
    await undo.click();
    await eventually(async () => (await listed()).includes(id), "the item coming back");
    await page.getByText("Restored").waitFor();
    // The dock, as the primary window, also said "Copied" for the capture above.
    await eventually(async () => {
      await page.clock.runFor(50);
      return (await page.getByText("Moved to trash").count()) === 0;
    }, "the Undo toast replaced");
  });
});

test("a dismissed toast asked for again within 1.5 s leaves the window hidden, whoever comes last", async () => {
  await withToastPages({}, async ({ sender, page, sent }) => {
    const paused = { kind: "monitoringPaused", title: "Clipboard paused", subtitle: "New copies will not be saved until you resume" };
    await notify(sender, paused);
    await page.locator("[data-toast-card]").waitFor();
    await settled(page);
    await eventually(async () => (await notificationWindow(sender)).visible, "the window showing");
    await page.getByRole("button", { name: "Close" }).click();
    await eventually(async () => !(await notificationWindow(sender)).visible, "the window hiding");

    const hides = () => sent.filter((cmd) => cmd === "hide_notifications_window").length;
    const hidesBefore = hides();
    await notify(sender, paused);
    await eventually(() => hides() > hidesBefore, "the page dropping the repeat");
    // A sender's show that arrives after the page's hide changes nothing either.
    await evaluateWithBridge(sender, ({ ipc }) => ipc.invoke("show_notifications_window"));
    await page.clock.runFor(1000);
    assert.equal((await notificationWindow(sender)).visible, false);
    assert.equal(await page.locator("[data-toast-card]").count(), 0);
  });
});
