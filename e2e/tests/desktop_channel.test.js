// The simulated desktop's page keeps its hold on the desktop: a text that JSON cannot carry copied
// in the editor, and a /sim connection that drops, leave typing, Ctrl+C and the hot keys working.
import assert from "node:assert/strict";
import { test } from "node:test";

import { copyInEditor, listItems, openDesktop, shown, sim } from "./desktop.js";
import { eventually, useProgramAndBrowser } from "./harness.js";

const session = useProgramAndBrowser();
const ctrlV = [{ vk: 0x11 }, { vk: 0x56 }, { vk: 0x56, up: true }, { vk: 0x11, up: true }];

// What `app` read with its last Ctrl+V, as UTF-16 code units.
async function pastedUnits(page, app) {
  const [, , pastes] = await sim(page, { op: "focus", app }, { op: "type", keys: ctrlV }, { op: "pastes", app });
  const bytes = Buffer.from(pastes.at(-1).base64, "base64");
  const units = [];
  for (let i = 0; i + 1 < bytes.length; i += 2) units.push(bytes.readUInt16LE(i));
  return units.slice(0, units.indexOf(0));
}

// The desktop is in use: keys reach the editor's application, Ctrl+C copies, a hot key shows the dock.
async function assertUsable(page, text) {
  await copyInEditor(page, text);
  const [typed] = await sim(page, { op: "typed_text", app: "editor.exe" });
  assert.ok(typed.endsWith(text), `the keys reached the editor application: …${typed.slice(-40)}`);
  await page.keyboard.press("Control+Shift+V");
  await eventually(() => shown(page, "main"), "the dock shown by its hot key");
}

test("a lone surrogate copied in the editor reaches the clipboard as typed, and the desktop stays usable", async () => {
  const page = await openDesktop(session);
  const editor = page.getByLabel("Editor text");
  await editor.click();
  await page.keyboard.type("half ");
  // Half of an emoji, as a text area holds after its low half was taken away.
  await editor.evaluate((area) => {
    area.setRangeText("\ud83d", area.selectionStart, area.selectionEnd, "end");
    area.dispatchEvent(new Event("input"));
  });
  await page.keyboard.press("Control+A");
  await page.keyboard.press("Control+C");
  // Clear of the editor, in the screen's lower right corner.
  await sim(page, { op: "add_app", image: "reader.exe", title: "Reader", rect: [1400, 600, 1880, 980] });
  // Each look is another paste, which the program's own reading of the new text may hold off:
  // the texts compared are those of the paste that found the surrogate.
  let units = [];
  await eventually(async () => {
    units = await pastedUnits(page, "reader.exe");
    return units.length === 6 && units[5] === 0xd83d;
  }, "the lone surrogate on the clipboard as typed");
  assert.deepEqual(String.fromCharCode(...units), "half \ud83d");
  await assertUsable(page, "typed after the surrogate");
  await page.close();
});

test("a large text with lone surrogates, copied in the editor and pasted back in it, comes back as it was", async () => {
  const page = await openDesktop(session);
  const editor = page.getByLabel("Editor text");
  await editor.click();
  // A tenth of a million characters in lines beyond ASCII, a lone low surrogate among them and half
  // an emoji last, made in the page, where it is compared too: a person pastes such a document
  // rather than typing it, and the DevTools connection need not carry a lone surrogate as it is.
  // Not more: the editor lays out the text before its caret at every key.
  const length = await editor.evaluate((area) => {
    const line = "ёжик и заяц \u{1f600} — the quick brown fox\n";
    const text = "large-document " + line.repeat(2300) + "\ude00" + line.repeat(500) + "\ud83d";
    area.setRangeText(text, 0, area.value.length, "end");
    area.dispatchEvent(new Event("input"));
    // As the text area holds it, its line ends as it keeps them.
    window.copiedDocument = area.value;
    return area.value.length;
  });
  assert.ok(length > 100_000, `${length} characters`);
  await page.keyboard.press("Control+A");
  await page.keyboard.press("Control+C");
  await eventually(async () => (await listItems(page)).some((item) => item.textPreview?.startsWith("large-document")), "the document in the history");
  await page.keyboard.press("Control+End");
  await page.keyboard.press("Control+V");
  await page.waitForFunction((whole) => document.querySelector('[aria-label="Editor text"]').value.length >= whole, length * 2, { polling: 100 });
  const pasted = await editor.evaluate((area) => ({ length: area.value.length, same: area.value === window.copiedDocument.repeat(2) }));
  assert.deepEqual(pasted, { length: length * 2, same: true }, "the pasted text is the copied one, unit for unit");
  await assertUsable(page, "typed after the large paste");
  await page.close();
});

test("a desktop page whose /sim connection drops opens it again and asks for its stream and the waiting mode", async () => {
  const page = await session.chrome.context.newPage();
  // The desktop's own connection is the first to /sim; the page's frames to it are recorded.
  const connections = [];
  await page.routeWebSocket(/\/sim$/, (socket) => {
    const server = socket.connectToServer();
    const sent = [];
    connections.push({ socket, sent });
    socket.onMessage((message) => {
      // The editor's copies and pastes go as binary messages; the requests looked for go as text.
      if (typeof message === "string") sent.push(JSON.parse(message).op);
      server.send(message);
    });
  });
  await openDesktop(session, page);
  const first = connections[0];
  assert.deepEqual(first.sent.slice(0, 2), ["wait_for_user", "apps"]);
  const before = connections.length;
  await first.socket.close();
  await eventually(
    () => connections.slice(before).some(({ sent }) => sent.includes("watch") && sent.includes("wait_for_user")),
    "a new connection with the stream and the waiting mode asked for again",
    400,
  );
  await assertUsable(page, "typed after the drop");
  await page.close();
});
