import { useShellValue } from "../useShellValue";

export type PasteMode = "original" | "plain";

const pasteMode = {
  getter: "get_paste_mode",
  setter: "set_paste_mode",
  argsFor: (mode: PasteMode) => ({ mode: mode === "plain" ? 1 : 0 }),
  // The shell holds 1 for plain text; any other answer is the original format.
  fromShell: (answer: unknown): PasteMode => (answer === 1 ? "plain" : "original"),
};

/** The paste mode, which only the shell holds: no page event carries it. */
export function usePasteMode() {
  return useShellValue<PasteMode>(pasteMode, "original");
}
