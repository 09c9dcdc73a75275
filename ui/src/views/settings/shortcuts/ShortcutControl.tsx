import { useState } from "react";

import { useLangStore } from "../../../i18n/langStore";
import { displayCombo } from "../../../shortcuts/combo";
import { defaultShortcuts } from "../../../shortcuts/defaults";
import { useShortcutsStore } from "../../../shortcuts/shortcutsStore";
import { useRowLabelId } from "../controls/rowLabel";
import type { ShortcutRow } from "./shortcutGroups";
import { ShortcutRecorder } from "./ShortcutRecorder";

// The store puts the previous combo back when the shell refuses one, and says so in the console;
// the row then shows that combo, with no message of its own.
function quietly(saving: Promise<void>): void {
  saving.catch(() => {});
}

export function ShortcutControl({ row }: { row: ShortcutRow }) {
  const t = useLangStore((state) => state.t);
  const combo = useShortcutsStore((state) => state.shortcuts[row.id]);
  const labelId = useRowLabelId() ?? "";
  const [recording, setRecording] = useState(false);

  if (recording) {
    return (
      <ShortcutRecorder
        initial={combo}
        global={row.global === true}
        labelId={labelId}
        onAccept={(accepted) => {
          setRecording(false);
          quietly(useShortcutsStore.getState().setShortcut(row.id, accepted));
        }}
        onCancel={() => setRecording(false)}
      />
    );
  }
  return (
    <>
      {combo !== defaultShortcuts[row.id] && (
        <button
          type="button"
          title={t("shortcuts.reset")}
          className="settings-hint text-[10px] underline"
          onClick={() => quietly(useShortcutsStore.getState().resetShortcut(row.id))}
        >
          {t("shortcuts.reset")}
        </button>
      )}
      <button
        type="button"
        title={t("shortcuts.edit")}
        aria-labelledby={`${labelId} ${labelId}-combo`}
        className="min-w-[150px] rounded-md border border-white/10 bg-white/[0.04] px-3 py-1.5 text-center font-mono text-[12px] hover:border-accent/50"
        onClick={() => setRecording(true)}
      >
        <span id={`${labelId}-combo`}>{displayCombo(combo)}</span>
      </button>
    </>
  );
}
