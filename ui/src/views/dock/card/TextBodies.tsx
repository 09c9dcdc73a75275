import { Phone } from "lucide-react";

import { Highlight } from "../../../chips/Highlight";
import { parsePhone } from "../../../classify/phone";
import { useLangStore } from "../../../i18n/langStore";

const mono = "font-mono break-all whitespace-pre-wrap";

/** Text, numbers, e-mail and code: up to 9 lines, or 7 for file names. */
export function TextBody({ text, search, lines, emptyText }: { text: string | null; search: string; lines: number; emptyText: boolean }) {
  const t = useLangStore((state) => state.t);
  if (!text) return emptyText ? <p className="text-[11px] italic text-white/40">{t("card.empty")}</p> : null;
  return (
    <p className={`${mono} overflow-hidden text-[11px] leading-[1.45] text-white/85`} style={{ WebkitLineClamp: lines, display: "-webkit-box", WebkitBoxOrient: "vertical" }}>
      <Highlight text={text} query={search} />
    </p>
  );
}

export function ColorBody({ value, text, search }: { value: string; text: string | null; search: string }) {
  return (
    <div className="flex flex-col gap-2">
      <div className="h-12 w-full rounded-md" style={{ background: value, border: "1px solid #ffffff1a" }} data-testid="color-swatch" />
      <p className={`${mono} text-center text-[12px] text-white/85`}>
        <Highlight text={text || value} query={search} />
      </p>
    </div>
  );
}

export function PhoneFace({ text, search }: { text: string; search: string }) {
  const parsed = parsePhone(text);
  if (!parsed)
    return (
      <p className="truncate font-mono text-[16px] text-white/85">
        <Highlight text={text} query={search} />
      </p>
    );
  return (
    <div className="flex flex-col gap-1 rounded-lg p-2.5 text-[#ffffff]" style={{ background: "linear-gradient(135deg, #0EA5E9, #0369A1)" }}>
      <div className="flex items-center justify-between text-[9px] uppercase tracking-wide">
        <span>{parsed.country?.name ?? "Unknown"}</span>
        <Phone size={11} aria-hidden />
      </div>
      <p className="font-mono text-[11px] font-semibold">
        <Highlight text={parsed.display} query={search} />
      </p>
    </div>
  );
}
