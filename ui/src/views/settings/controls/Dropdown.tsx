import { Check, ChevronDown } from "lucide-react";
import { useEffect, useId, useRef, useState } from "react";

import { UNKNOWN_VALUE } from "../unknownValue";
import { useRowLabelId } from "./rowLabel";

export interface DropdownOption<T extends string> {
  value: T;
  label: string;
}

export interface DropdownProps<T extends string> {
  value: string;
  options: ReadonlyArray<DropdownOption<T>>;
  onChange(value: T): void;
  /** The button's width in pixels. */
  width?: number;
}

export function Dropdown<T extends string>({ value, options, onChange, width = 180 }: DropdownProps<T>) {
  const [open, setOpen] = useState(false);
  const root = useRef<HTMLDivElement>(null);
  const listId = useId();
  const labelId = useRowLabelId();
  const current = options.find((option) => option.value === value);

  useEffect(() => {
    if (!open) return;
    const closeOutside = (event: PointerEvent) => {
      if (!root.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener("pointerdown", closeOutside);
    return () => document.removeEventListener("pointerdown", closeOutside);
  }, [open]);

  const choose = (option: T) => {
    setOpen(false);
    onChange(option);
  };

  return (
    <div ref={root} className="relative">
      <button
        type="button"
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-controls={open ? listId : undefined}
        // Named by the row and the shown value, so the visible text is part of the name.
        aria-labelledby={labelId ? `${labelId} ${listId}-value` : undefined}
        style={{ width }}
        className="flex items-center justify-between gap-2 rounded-lg border border-white/10 bg-white/[0.04] px-3 py-1.5 text-[13px] hover:bg-white/[0.06]"
        onClick={() => setOpen(!open)}
      >
        <span id={`${listId}-value`} className="truncate">
          {current?.label ?? UNKNOWN_VALUE}
        </span>
        <ChevronDown size={14} aria-hidden className={`shrink-0 text-white/55 transition-transform ${open ? "rotate-180" : ""}`} />
      </button>
      {open && (
        <div
          id={listId}
          role="listbox"
          aria-labelledby={labelId}
          style={{ minWidth: width, background: "var(--bg-base-bot)" }}
          className="absolute right-0 top-full z-50 mt-1 rounded-lg border border-white/10 p-1 shadow-lg"
        >
          {options.map((option) => (
            <button
              key={option.value}
              type="button"
              role="option"
              aria-selected={option.value === value}
              className="flex w-full items-center justify-between gap-3 whitespace-nowrap rounded-md px-2.5 py-1.5 text-left text-[13px] hover:bg-white/[0.06]"
              onClick={() => choose(option.value)}
            >
              {option.label}
              {option.value === value && <Check size={14} aria-hidden className="shrink-0" />}
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
