// Toasts as a person meets them: another window's page asks for one, the notification window
// shows it in its corner with only the toast taking the mouse, and hides once it is gone. The
// notifications page runs on Playwright's clock, so its 5 s lifetime passes when the test says.
import assert from "node:assert/strict";
import { test } from "node:test";
import { setTimeout as delay } from "node:timers/promises";

import { expectNoSeriousViolations } from "./a11y.js";
import { admittedPage, eventually, evaluateWithBridge, pageModuleSource, useProgramAndBrowser } from "./harness.js";
import { invokesOf, ipcGate, recordInvokes } from "./invokes.js";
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

// The notifications window's page at the window's own size, recording the commands it sends,
// with its connection through an answer gate.
async function notificationsPage(theme = "dark") {
  const page = await session.chrome.context.newPage();
  await page.setViewportSize({ width: 380, height: 480 });
  await page.clock.install();
  const sent = [];
  const invokes = recordInvokes(page);
  const answers = await ipcGate(page);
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
  return { page, sent, invokes, answers };
}

// Runs `body({ sender, page, sent, invokes, answers })` with the dock's page and the
// notifications page (its commands, its invokes with their answers, and the gate that can hold
// answers), which opens after the simulated desktop got `monitors` when they are given; both
// close afterwards.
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

// An item of the history moved to the trash from the dock's page; resolves with its id and a
// reader of the history's ids. Each call copies a text of its own: a repeat within 10 s would
// only refresh the first copy.
async function trashedItem(sender, text) {
  await sender.evaluate((text) => (window.textToCopy = text), text);
  const id = await evaluateWithBridge(sender, async ({ ipc, sim, updated }) => {
    await sim.copyText("notepad.exe", window.textToCopy);
    const { id } = await updated;
    await ipc.invoke("delete_item", { id });
    return id;
  });
  const listed = () => evaluateWithBridge(sender, async ({ ipc }) => (await ipc.invoke("list_items", {})).map((item) => item.id));
  return { id, listed };
}

// The "Moved to trash" toast of item `id` (text `text`) with its Undo, sent from the dock's page;
// resolves with the Undo button once the toast stands still.
async function undoToast(sender, page, id, text) {
  const restored = { kind: "restore", title: "Restored", subtitle: text };
  await notify(sender, {
    kind: "delete",
    title: "Moved to trash",
    subtitle: text,
    action: { label: "Undo", command: "restore_item", args: { id }, successNotify: restored },
  });
  const undo = page.getByRole("button", { name: "Undo" });
  await undo.waitFor();
  await settled(page);
  return undo;
}

test("Undo on the toast of an item moved to the trash restores it", async () => {
  await withToastPages({ theme: "light" }, async ({ sender, page }) => {
    const { id, listed } = await trashedItem(sender, "bring me back");
    assert.ok(!(await listed()).includes(id));
    const undo = await undoToast(sender, page, id, "bring me back");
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

async function center(locator) {
  const { x, y, width, height } = await locator.boundingBox();
  return [x + width / 2, y + height / 2];
}

test("a double click on Undo restores the item once, also while the window is still hiding after the first", async () => {
  await withToastPages({}, async ({ sender, page, invokes, answers }) => {
    const { id, listed } = await trashedItem(sender, "only once");
    // The dock's "Copied" for the capture goes first: the Undo toast is then the last one, whose
    // dismissal waits for the window to hide.
    await page.getByText("Copied").waitFor();
    await page.clock.runFor(5000);
    await eventually(async () => {
      await page.clock.runFor(50);
      return (await page.locator("[data-toast-card]").count()) === 0;
    }, "the Copied toast gone");
    const undo = await undoToast(sender, page, id, "only once");
    const from = invokes.length;
    // The first click's hide of the window answers only after the second click.
    answers.holdAnswers("hide_notifications_window");
    await page.mouse.dblclick(...(await center(undo)));
    await eventually(() => answers.held() > 0, "the first click hiding the window");
    answers.release();
    const restores = () => invokesOf(invokes, ["restore_item"], from);
    await eventually(async () => (await listed()).includes(id), "the item coming back");
    await page.getByText("Restored").waitFor();
    await eventually(() => restores().every((invoke) => invoke.answer !== undefined), "the restores answered");
    assert.equal(restores().length, 1, "one restore for the double click");
  });
});

test("a double click on a toast's Close takes that toast only, not the one sliding up under the pointer", async () => {
  await withToastPages({}, async ({ sender, page, invokes }) => {
    for (const title of ["First toast", "Second toast"]) await notify(sender, { kind: "pin", title });
    const cards = page.locator("[data-toast-card]");
    await eventually(async () => (await cards.count()) === 2, "both toasts showing");
    await settled(page);
    const close = cards.first().getByRole("button", { name: "Close" });
    const [x, y] = await center(close);
    const [, secondY] = await center(cards.nth(1).getByRole("button", { name: "Close" }));
    assert.ok(secondY > y, "the second toast stands under the first");
    const from = invokes.length;
    await page.mouse.dblclick(x, y);
    // Handled: the first toast gone, and whatever the clicks asked of the program answered.
    await eventually(
      async () => (await cards.count()) <= 1 && invokes.slice(from).every((invoke) => invoke.answer !== undefined),
      "the double click handled",
    );
    assert.deepEqual(await cards.allInnerTexts(), ["Second toast"]);
    assert.deepEqual(invokesOf(invokes, ["hide_notifications_window"], from), [], "the window stays for the second toast");
    // It has taken the first one's place, under the pointer.
    const [, nowY] = await center(cards.first().getByRole("button", { name: "Close" }));
    assert.ok(Math.abs(nowY - y) <= 1, `the second toast's Close at ${nowY}, the pointer at ${y}`);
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
