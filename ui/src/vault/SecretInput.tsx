import { Eye, EyeOff } from "lucide-react";
import { useState, type InputHTMLAttributes } from "react";

export interface SecretInputProps extends Omit<InputHTMLAttributes<HTMLInputElement>, "type" | "className"> {
  showLabel: string;
  hideLabel: string;
}

/** A field hidden like a password until its eye shows it. */
export function SecretInput({ showLabel, hideLabel, ...field }: SecretInputProps) {
  const [visible, setVisible] = useState(false);
  return (
    <div className="relative">
      <input {...field} className="dialog-input w-full pr-7 font-mono" type={visible ? "text" : "password"} autoComplete="off" />
      <button
        type="button"
        aria-label={visible ? hideLabel : showLabel}
        className="dialog-quiet-button absolute right-1 top-1/2 -translate-y-1/2 rounded p-1"
        onClick={() => setVisible((shown) => !shown)}
      >
        {visible ? <EyeOff size={12} /> : <Eye size={12} />}
      </button>
    </div>
  );
}
