import { Lock } from "lucide-react";
import type { ReactNode } from "react";

export interface DialogFooterProps {
  /** What the shell encrypts, under the fields. */
  note: string;
  /** The last failed save's text. */
  error: string | null;
  cancelLabel: string;
  saveLabel: string;
  canSave: boolean;
  onCancel(): void;
  onSave(): void;
  /** What sits at the left end of the button row. */
  start?: ReactNode;
}

/** The save dialogs' end: the encryption note, a failed save's text, then Cancel and Save. */
export function DialogFooter({ note, error, cancelLabel, saveLabel, canSave, onCancel, onSave, start }: DialogFooterProps) {
  return (
    <>
      <p className="dialog-hint flex items-center gap-1.5 text-[10px]">
        <Lock size={11} />
        {note}
      </p>
      {error && (
        <p role="alert" className="text-[11px] text-[#e54646]">
          {error}
        </p>
      )}
      <div className="mt-1 flex items-center gap-2">
        {start}
        <div className="flex-1" />
        <button type="button" className="dialog-quiet-button rounded-md px-3 py-1.5 font-medium" onClick={onCancel}>
          {cancelLabel}
        </button>
        <button
          type="button"
          className="rounded-md bg-[#0369a1] px-3 py-1.5 font-medium text-[#ffffff] hover:bg-[#0284c7] disabled:cursor-not-allowed disabled:opacity-50"
          disabled={!canSave}
          onClick={onSave}
        >
          {saveLabel}
        </button>
      </div>
    </>
  );
}
