// The framework's operations on the program as a whole: start at login and its version.
import { invoke } from "./ipc";

export function isAutostartEnabled(): Promise<boolean> {
  return invoke("plugin:autostart|is_enabled");
}

export function enableAutostart(): Promise<void> {
  return invoke("plugin:autostart|enable");
}

export function disableAutostart(): Promise<void> {
  return invoke("plugin:autostart|disable");
}

/** The program's version text, as the host's identity holds it. */
export function appVersion(): Promise<string> {
  return invoke("plugin:app|version");
}
