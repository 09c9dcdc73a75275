import { displayCombo } from "../../../shortcuts/combo";

/** A combo shown as a small key chip inside a sentence. */
export function KeyHint({ combo }: { combo: string | undefined }) {
  return <kbd className="rounded bg-accent px-1 py-px font-mono text-[10px] font-semibold text-[#ffffff]">{displayCombo(combo ?? "")}</kbd>;
}
