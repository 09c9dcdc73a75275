import { invoke } from "../bridge/ipc";

/**
 * The load-time settle of a window whose content starts hidden: once per page load the page tells
 * the shell so, with its finalize command and `atLoad`. A page may load after its window was shown
 * (its browser connected late) or while a show is on its way to it: the shell then keeps the
 * window shown and answers true, and the page shows its content as if it had heard that show. A
 * show or hide event the page hears after it asked is newer than the answer and wins over it.
 */
export function loadSettle(finalizeCommand: string) {
  let answer: Promise<boolean> | undefined;
  let heard = 0;
  let heardWhenAsked = 0;
  let applied = false;
  return {
    /** Counts one show or hide event of the shell. */
    heard(): void {
      heard += 1;
    },
    /**
     * Asks the shell, the first time in this page load; `show` runs when the answer says the
     * window stays shown and no show or hide came since. Returns the cancel of a view that goes.
     */
    settle(show: () => void): () => void {
      if (!answer) {
        heardWhenAsked = heard;
        answer = invoke<unknown>(finalizeCommand, { atLoad: true }).then(
          (shown) => shown === true,
          () => false,
        );
      }
      let live = true;
      void answer.then((shown) => {
        if (!live || applied || !shown || heard !== heardWhenAsked) return;
        applied = true;
        show();
      });
      return () => {
        live = false;
      };
    },
  };
}
