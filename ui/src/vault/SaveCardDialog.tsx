import { CreditCard } from "lucide-react";
import { useEffect, useId, useState } from "react";

import { invoke } from "../bridge/ipc";
import { useLangStore } from "../i18n/langStore";
import type { ItemSummary } from "../items/types";
import {
  badgeWhileTyping,
  canSaveCard,
  emptyCardForm,
  enterSavesCard,
  fillCardForm,
  savedCardLabel,
  type CardFieldGuess,
  type CardFormFields,
} from "./cardForm";
import { brandNeedsNoCvv, CARD_NUMBER_FIELD_LENGTH, formatCardNumberInput, formatCvvInput, formatExpirationInput } from "./cardText";
import { DialogFooter } from "./DialogFooter";
import { SecretInput } from "./SecretInput";
import { useSaving } from "./useSaving";
import { FieldCaption, VaultDialog } from "./VaultDialog";

export interface SaveCardDialogProps {
  /** The chosen items, in queue order. */
  items: readonly ItemSummary[];
  onClose(): void;
  /** Called with the saved card's text for the success toast. */
  onSaved(label: string): void;
}

/** Saves up to four selected texts as one payment card, pre-filled by the shell's guesses. */
export function SaveCardDialog({ items, onClose, onSaved }: SaveCardDialogProps) {
  const t = useLangStore((state) => state.t);
  const [form, setForm] = useState<CardFormFields>(emptyCardForm);
  const { saving, error, save } = useSaving();
  const ids = { number: useId(), exp: useId(), cvv: useId(), holder: useId() };

  // Once per opening: the detection is not asked again when the items change.
  useEffect(() => {
    const texts = items.map((item) => item.textPreview ?? "");
    let open = true;
    invoke<(CardFieldGuess | null)[]>("detect_card_fields", { items: texts }).then(
      (guesses) => {
        if (open) setForm(fillCardForm(texts, guesses));
      },
      (failure: unknown) => console.warn("detect_card_fields failed", failure),
    );
    return () => {
      open = false;
    };
  }, []);

  const change = (fields: Partial<CardFormFields>) => setForm((current) => ({ ...current, ...fields }));
  const submit = () =>
    void save(async () => {
      await invoke("save_card", {
        sourceIds: items.map((item) => item.id),
        number: form.number,
        exp: form.exp,
        cvv: form.cvv,
        holder: form.holder,
        label: null,
      });
      onSaved(savedCardLabel(form.number));
    });

  return (
    <VaultDialog
      title={t("card.dialog.title")}
      icon={<CreditCard size={16} color="#7C3AED" />}
      width={400}
      enterSaves={enterSavesCard(form.number, saving)}
      onSave={submit}
      onClose={onClose}
    >
      <div>
        <FieldCaption htmlFor={ids.number}>{t("card.dialog.number")}</FieldCaption>
        <div className="relative">
          <input
            id={ids.number}
            className="dialog-input w-full font-mono"
            inputMode="numeric"
            autoComplete="off"
            maxLength={CARD_NUMBER_FIELD_LENGTH}
            placeholder="4200 1234 5678 9100"
            value={form.number}
            onChange={(event) => {
              const number = formatCardNumberInput(event.target.value);
              change({ number, badge: badgeWhileTyping(number) });
            }}
            autoFocus
          />
          {form.badge && (
            <span
              className="card-badge pointer-events-none absolute right-2 top-1/2 -translate-y-1/2 rounded px-1.5 py-0.5 text-[9px] font-bold uppercase"
              data-testid="card-badge"
            >
              {form.badge}
            </span>
          )}
        </div>
        {brandNeedsNoCvv(form.badge) && <p className="dialog-hint mt-1 text-[10px]">💡 {t("card.dialog.uzcardHint")}</p>}
      </div>
      <div className="flex gap-3">
        <div className="flex-1">
          <FieldCaption htmlFor={ids.exp}>{t("card.dialog.exp")}</FieldCaption>
          <input
            id={ids.exp}
            className="dialog-input w-full font-mono"
            inputMode="numeric"
            autoComplete="off"
            maxLength={5}
            placeholder="12/29"
            value={form.exp}
            onChange={(event) => change({ exp: formatExpirationInput(event.target.value) })}
          />
        </div>
        <div className="flex-1">
          <FieldCaption htmlFor={ids.cvv}>{t("card.dialog.cvv")}</FieldCaption>
          <SecretInput
            id={ids.cvv}
            inputMode="numeric"
            maxLength={4}
            placeholder="•••"
            value={form.cvv}
            onChange={(event) => change({ cvv: formatCvvInput(event.target.value) })}
            showLabel={t("tip.show")}
            hideLabel={t("tip.hide")}
          />
        </div>
      </div>
      <div>
        <FieldCaption htmlFor={ids.holder}>{t("card.dialog.holder")}</FieldCaption>
        <input
          id={ids.holder}
          className="dialog-input w-full"
          autoComplete="off"
          placeholder="JOHN DOE"
          value={form.holder}
          onChange={(event) => change({ holder: event.target.value.toUpperCase() })}
        />
      </div>
      <DialogFooter
        note={t("card.dialog.encryptedNote")}
        error={error}
        cancelLabel={t("card.dialog.cancel")}
        saveLabel={t("card.dialog.save")}
        canSave={canSaveCard(form.number, saving)}
        onCancel={onClose}
        onSave={submit}
      />
    </VaultDialog>
  );
}
