import { invoke } from "../../bridge/ipc";
import { playPasteSound } from "../../sound/sounds";

// The popup goes at once, without its closing animation, so that the target window has the focus
// back when the shell sends Ctrl+V. A failure is only logged: the popup is already gone.
export async function pasteFromQuickPaste(id: string): Promise<void> {
  playPasteSound();
  try {
    await invoke("finalize_quickpaste_hide");
    await invoke("paste_item", { id });
  } catch (error) {
    console.error("quickpaste paste failed", error);
  }
}
