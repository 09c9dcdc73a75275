import { KeyRound, Lock, X } from "lucide-react";
import { useEffect, useId, useRef, useState, type FormEvent } from "react";

import { useLangStore } from "../../../i18n/langStore";
import { ModalLayer } from "../../../widgets/ModalLayer";
import { canSubmit, isMismatch, isTooShort, passphraseStrength, type PassphraseMode } from "./passphraseRules";
import { SecretField } from "./SecretField";

export interface PassphraseDialogProps {
  mode: PassphraseMode;
  context?: string;
  /** The passphrase exactly as typed, or null when cancelled. */
  onAnswer(passphrase: string | null): void;
}

function StrengthBar({ passphrase }: { passphrase: string }) {
  const t = useLangStore((state) => state.t);
  const strength = passphraseStrength(passphrase);
  return (
    <div className={`settings-strength-${strength.name} flex items-center gap-2`}>
      <div className="h-1 flex-1 overflow-hidden rounded-full bg-white/10">
        <div className="h-full rounded-full bg-current" style={{ width: `${(strength.level / 4) * 100}%` }} />
      </div>
      <span className="text-[11px]">{t(`passphrase.strength.${strength.name}`)}</span>
    </div>
  );
}

export function PassphraseDialog({ mode, context, onAnswer }: PassphraseDialogProps) {
  const t = useLangStore((state) => state.t);
  const titleId = useId();
  const [passphrase, setPassphrase] = useState("");
  const [confirmation, setConfirmation] = useState("");
  const field = useRef<HTMLInputElement>(null);
  const allowed = canSubmit(mode, passphrase, confirmation);
  // Enter in either field submits the form, which the disabled submit button holds back.
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (allowed) onAnswer(passphrase);
  };
  const cancel = () => onAnswer(null);

  useEffect(() => field.current?.focus(), []);

  return (
    // Enter stays with the form, whose disabled submit button holds it back.
    <ModalLayer onDismiss={cancel} dimTestId="passphrase-backdrop">
      <form
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        className="relative flex w-[420px] max-w-[calc(100vw-32px)] flex-col gap-3 rounded-xl border border-white/10 p-5 shadow-2xl"
        style={{ background: "var(--bg-base-bot)" }}
        onSubmit={submit}
      >
        <div className="flex items-center gap-2">
          <KeyRound size={16} aria-hidden className="settings-accent-ink shrink-0" />
          <h2 id={titleId} className="flex-1 text-[15px] font-semibold">
            {t(mode === "set" ? "passphrase.set.title" : "passphrase.enter.title")}
          </h2>
          <button type="button" aria-label={t("a11y.close")} className="rounded p-1 text-white/55 hover:bg-white/[0.06]" onClick={cancel}>
            <X size={14} aria-hidden />
          </button>
        </div>
        {context && (
          <p className="flex items-center gap-1.5 text-[11px]" style={{ color: "var(--fg-dim)" }}>
            <Lock size={11} aria-hidden className="shrink-0" />
            {context}
          </p>
        )}
        <p className="text-[12px] leading-snug text-white/70">{t(mode === "set" ? "passphrase.set.hint" : "passphrase.enter.hint")}</p>
        <SecretField ref={field} label={t("passphrase.field")} value={passphrase} onChange={setPassphrase} />
        {mode === "set" && (
          <>
            {passphrase !== "" && <StrengthBar passphrase={passphrase} />}
            <SecretField
              label={t("passphrase.confirm")}
              value={confirmation}
              invalid={isMismatch(passphrase, confirmation)}
              onChange={setConfirmation}
            />
            {isMismatch(passphrase, confirmation) && <p className="settings-danger-ink text-[12px]">{t("passphrase.mismatch")}</p>}
            {isTooShort(passphrase) && <p className="settings-accent-ink text-[12px]">{t("passphrase.tooShort")}</p>}
          </>
        )}
        <div className="mt-1 flex justify-end gap-2">
          <button type="button" className="rounded-md px-3 py-1.5 text-[12px] font-medium text-white/70 hover:bg-white/[0.06]" onClick={cancel}>
            {t("ctx.clearSelection.cancel")}
          </button>
          <button type="submit" disabled={!allowed} className="settings-accent-fill rounded-md px-3 py-1.5 text-[12px] font-medium disabled:opacity-40">
            {t(mode === "set" ? "passphrase.set.action" : "passphrase.enter.action")}
          </button>
        </div>
      </form>
    </ModalLayer>
  );
}
