import { invoke } from "../../bridge/ipc";
import { playPasteSound } from "../../sound/sounds";

const logFailure = (error: unknown) => console.error("quickpaste paste failed", error);

// The popup goes at once, without its closing animation, so that the target window has the focus
// back when the shell sends Ctrl+V. Failures are only logged. Resolves false when the popup could
// not be hidden: then nothing was pasted and the popup still shows, ready for another try.
export async function pasteFromQuickPaste(id: string): Promise<boolean> {
  playPasteSound();
  try {
    await invoke("finalize_quickpaste_hide");
  } catch (error) {
    logFailure(error);
    return false;
  }
  await invoke("paste_item", { id }).catch(logFailure);
  return true;
}
