import type { ReactNode } from "react";

export interface DialogButtonsProps {
  cancelLabel: string;
  saveLabel: string;
  canSave: boolean;
  onCancel(): void;
  onSave(): void;
  /** What sits at the left end of the row. */
  start?: ReactNode;
}

/** The save dialogs' last row: Cancel and Save at the right. */
export function DialogButtons({ cancelLabel, saveLabel, canSave, onCancel, onSave, start }: DialogButtonsProps) {
  return (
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
  );
}
