// The dock as a person uses it: its page opened through the bridge, the simulated desktop driven
// over /sim from inside that page, and the toasts the page asks for.
import { eventually } from "./harness.js";

// Win32's modifier bits and key codes, as the /sim channel takes them.
export const MOD_CONTROL = 0x2;
export const MOD_SHIFT = 0x4;
export const VK = { CONTROL: 0x11, V: 0x56 };

/** Sends one /sim operation from inside `page` over a connection it keeps; resolves with its value. */
export function simOp(page, request) {
  return page.evaluate(async (op) => {
    if (!window.__simChannel) {
      const socket = new WebSocket(`ws://${location.host}/sim`);
      const waiting = [];
      socket.onmessage = (message) => waiting.shift()(JSON.parse(message.data));
      window.__simChannel = {
        ready: new Promise((resolve, reject) => {
          socket.onopen = resolve;
          socket.onerror = reject;
        }),
        send: (frame) =>
          new Promise((resolve) => {
            waiting.push(resolve);
            socket.send(JSON.stringify(frame));
          }),
      };
    }
    await window.__simChannel.ready;
    const reply = await window.__simChannel.send(op);
    if (!reply.ok) throw new Error(`${op.op}: ${reply.error}`);
    return reply.value;
  }, request);
}

/** Records every "quorbin:notify" payload that reaches `page` over its IPC connection. */
export function recordToasts(page) {
  const toasts = [];
  page.on("websocket", (socket) => {
    if (!socket.url().includes("/ipc")) return;
    socket.on("framereceived", ({ payload }) => {
      const frame = JSON.parse(payload);
      if (frame.kind === "event" && frame.event === "quorbin:notify") toasts.push(frame.payload);
    });
  });
  return toasts;
}

/** The dock's page, admitted, with its toasts recorded; resolves once the page has settled hidden. */
export async function openDock(session) {
  const { url, token } = session.program;
  const page = await session.chrome.context.newPage();
  const toasts = recordToasts(page);
  await page.setViewportSize({ width: 1280, height: 340 });
  await page.goto(`${url}/?token=${token}`);
  await page.waitForSelector('.dock-shell[data-visible="0"]');
  await eventually(async () => !(await mainWindow(page)).visible, "the dock settling hidden at load");
  return { page, toasts };
}

export async function mainWindow(page) {
  const windows = await simOp(page, { op: "windows" });
  return windows.find((window) => window.label === "main");
}

/** Ctrl+Shift+V as the user presses it, with whatever application is in front. */
export async function pressDockToggle(page) {
  await simOp(page, { op: "press_hotkey", modifiers: MOD_CONTROL | MOD_SHIFT, vk: VK.V });
}

export async function showDock(page) {
  await pressDockToggle(page);
  await page.waitForSelector('.dock-shell[data-visible="1"]');
  await eventually(async () => (await mainWindow(page)).visible, "the dock window showing");
}

/** An application that copies `formats`; resolves once the dock's page lists the capture. */
export async function copyFrom(page, app, formats, cards) {
  const before = await page.locator("[data-idx]").count();
  await simOp(page, { op: "copy", app, formats });
  if (cards !== false) await eventually(async () => (await page.locator("[data-idx]").count()) > before, `a card for ${JSON.stringify(formats).slice(0, 60)}`);
}

/** The texts of the cards the strip shows, in their order. */
export function cardTexts(page) {
  return page.locator("[data-idx]").evaluateAll((cards) =>
    cards.sort((a, b) => Number(a.dataset.idx) - Number(b.dataset.idx)).map((card) => card.querySelector(".min-h-0")?.textContent ?? ""),
  );
}
