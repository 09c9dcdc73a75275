import { Eye, EyeOff } from "lucide-react";
import { forwardRef, useId, useState } from "react";

import { useLangStore } from "../../../i18n/langStore";

export interface SecretFieldProps {
  label: string;
  value: string;
  invalid?: boolean;
  onChange(value: string): void;
}

/** A masked text field with its own show-or-hide toggle. */
export const SecretField = forwardRef<HTMLInputElement, SecretFieldProps>(function SecretField(
  { label, value, invalid = false, onChange },
  ref,
) {
  const t = useLangStore((state) => state.t);
  const id = useId();
  const [visible, setVisible] = useState(false);
  return (
    <div className="flex flex-col gap-1">
      <label htmlFor={id} className="text-[12px] text-white/70">
        {label}
      </label>
      <div
        className={`flex items-center rounded-lg border bg-white/[0.04] ${invalid ? "border-red-400" : "border-white/10 focus-within:border-accent"}`}
      >
        <input
          ref={ref}
          id={id}
          type={visible ? "text" : "password"}
          autoComplete="new-password"
          spellCheck={false}
          value={value}
          className="min-w-0 flex-1 bg-transparent px-3 py-2 text-[13px] text-white outline-none"
          onChange={(event) => onChange(event.target.value)}
        />
        <button
          type="button"
          aria-label={t("a11y.toggleVisibility")}
          aria-pressed={visible}
          className="px-2.5 text-white/55 hover:text-white"
          onClick={() => setVisible(!visible)}
        >
          {visible ? <EyeOff size={14} aria-hidden /> : <Eye size={14} aria-hidden />}
        </button>
      </div>
    </div>
  );
});
