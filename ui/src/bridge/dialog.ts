// The framework's file and message dialogs. Only the backup view needs them, so this module is
// loaded on demand (see loadDialog).
import { invoke } from "./ipc";

export interface DialogFilter {
  name: string;
  // Without the dot: "json".
  extensions: string[];
}

export interface FileDialogOptions {
  title?: string;
  defaultPath?: string;
  filters?: DialogFilter[];
}

export type MessageKind = "info" | "warning" | "error";

export interface MessageOptions {
  title?: string;
  kind?: MessageKind;
}

type Buttons = "Ok" | "YesNo" | "OkCancel";

/** The chosen file's path, or null when the user cancelled. */
export function open(options: FileDialogOptions = {}): Promise<string | null> {
  return invoke("plugin:dialog|open", options);
}

/** The path to save to, or null when the user cancelled. */
export function save(options: FileDialogOptions = {}): Promise<string | null> {
  return invoke("plugin:dialog|save", options);
}

// The host answers true when the user chose the first button (Ok or Yes).
function showMessage(text: string, options: MessageOptions, buttons: Buttons): Promise<boolean> {
  return invoke("plugin:dialog|message", { message: text, title: options.title, kind: options.kind, buttons });
}

export async function message(text: string, options: MessageOptions = {}): Promise<void> {
  await showMessage(text, options, "Ok");
}

/** True for Yes. */
export function ask(text: string, options: MessageOptions = {}): Promise<boolean> {
  return showMessage(text, options, "YesNo");
}

/** True for Ok. */
export function confirm(text: string, options: MessageOptions = {}): Promise<boolean> {
  return showMessage(text, options, "OkCancel");
}
