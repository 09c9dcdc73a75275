// The message boxes and file dialogs the program opens, shown until the user answers them.
import type { Waiting } from "./screen";

type MessageBox = Extract<Waiting, { kind: "message_box" }>;
type FileDialog = Extract<Waiting, { kind: "open_dialog" | "save_dialog" }>;

const IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;
const BUTTONS: Record<number, [number, string][]> = {
  0: [[IDOK, "OK"]],
  1: [[IDOK, "OK"], [IDCANCEL, "Cancel"]],
  2: [[IDABORT, "Abort"], [IDRETRY, "Retry"], [IDIGNORE, "Ignore"]],
  3: [[IDYES, "Yes"], [IDNO, "No"], [IDCANCEL, "Cancel"]],
  4: [[IDYES, "Yes"], [IDNO, "No"]],
  5: [[IDRETRY, "Retry"], [IDCANCEL, "Cancel"]],
};
const MB_TYPEMASK = 0xf;

let dialogs = 0;

function panel(role: string, heading: string): { layer: HTMLElement; box: HTMLElement; buttons: HTMLElement } {
  const layer = document.createElement("div");
  layer.className = "dialog-layer";
  const box = document.createElement("div");
  box.className = "dialog";
  box.setAttribute("role", role);
  box.setAttribute("aria-modal", "true");
  const title = document.createElement("h2");
  title.id = `dialog-title-${++dialogs}`;
  title.textContent = heading;
  box.setAttribute("aria-labelledby", title.id);
  const buttons = document.createElement("div");
  buttons.className = "buttons";
  box.append(title);
  layer.append(box);
  return { layer, box, buttons };
}

function button(text: string, onClick: () => void): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "button";
  b.textContent = text;
  b.addEventListener("click", onClick);
  return b;
}

// `answer` gets the button's id; Escape presses Cancel, or OK when that is the only button.
export function messageBoxView(box: MessageBox, answer: (button: number) => void): HTMLElement {
  const { layer, box: element, buttons } = panel("alertdialog", box.caption ?? "Error");
  const text = document.createElement("p");
  text.textContent = box.text;
  const choices = BUTTONS[box.type & MB_TYPEMASK] ?? BUTTONS[0];
  for (const [id, label] of choices) buttons.append(button(label, () => answer(id)));
  element.append(text, buttons);
  const escape = choices.find(([id]) => id === IDCANCEL) ?? (choices.length === 1 ? choices[0] : undefined);
  element.addEventListener("keydown", (event) => {
    if (event.key !== "Escape" || !escape) return;
    event.preventDefault();
    answer(escape[0]);
  });
  requestAnimationFrame(() => buttons.querySelector("button")?.focus());
  return layer;
}

// `answer` gets the chosen path, or null when the user cancels.
export function fileDialogView(dialog: FileDialog, answer: (path: string | null) => void): HTMLElement {
  const opening = dialog.kind === "open_dialog";
  const { layer, box, buttons } = panel("dialog", dialog.title ?? (opening ? "Open" : "Save As"));
  const form = document.createElement("form");
  const label = document.createElement("label");
  label.textContent = "File name";
  const input = document.createElement("input");
  const folder = dialog.initial_dir ? dialog.initial_dir.replace(/\\?$/, "\\") : "";
  input.value = folder + dialog.initial_file;
  label.append(input);
  const types = document.createElement("p");
  types.className = "types";
  types.textContent = dialog.filters.map((f) => `${f.name} (${f.pattern})`).join(" · ");
  const ok = document.createElement("button");
  ok.type = "submit";
  ok.textContent = opening ? "Open" : "Save";
  buttons.append(ok, button("Cancel", () => answer(null)));
  form.append(label, types, buttons);
  form.addEventListener("submit", (event) => {
    event.preventDefault();
    if (input.value.trim()) answer(input.value.trim());
  });
  box.append(form);
  box.addEventListener("keydown", (event) => {
    if (event.key !== "Escape") return;
    event.preventDefault();
    answer(null);
  });
  requestAnimationFrame(() => input.focus());
  return layer;
}
