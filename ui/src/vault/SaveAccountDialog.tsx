import { ArrowLeftRight, KeyRound } from "lucide-react";
import { useId, useState } from "react";

import { invoke } from "../bridge/ipc";
import { useLangStore } from "../i18n/langStore";
import type { ItemSummary } from "../items/types";
import { canSaveAccount, enterSavesAccount } from "./cardForm";
import { DialogFooter } from "./DialogFooter";
import { SecretInput } from "./SecretInput";
import { useSaving } from "./useSaving";
import { FieldCaption, VaultDialog } from "./VaultDialog";

export interface SaveAccountDialogProps {
  loginItem: ItemSummary;
  passwordItem: ItemSummary;
  onClose(): void;
  /** Called with the trimmed login text for the success toast. */
  onSaved(login: string): void;
}

interface Side {
  id: string;
  text: string;
}

/**
 * Pairs a login item with a password item as one account. The shell reads both from the items
 * themselves; the fields decide only whether saving is allowed and what the toast says.
 */
export function SaveAccountDialog({ loginItem, passwordItem, onClose, onSaved }: SaveAccountDialogProps) {
  const t = useLangStore((state) => state.t);
  const [login, setLogin] = useState<Side>({ id: loginItem.id, text: loginItem.textPreview ?? "" });
  const [password, setPassword] = useState<Side>({ id: passwordItem.id, text: passwordItem.textPreview ?? "" });
  const { saving, error, save } = useSaving();
  const ids = { login: useId(), password: useId() };

  const submit = () =>
    void save(async () => {
      await invoke("save_credential", { loginId: login.id, passwordId: password.id, label: null });
      onSaved(login.text.trim());
    });
  const swap = () => {
    setLogin(password);
    setPassword(login);
  };

  return (
    <VaultDialog
      title={t("cred.dialog.title")}
      icon={<KeyRound size={16} color="#E11D48" />}
      width={380}
      enterSaves={enterSavesAccount(login.text, saving)}
      onSave={submit}
      onClose={onClose}
    >
      <div>
        <FieldCaption htmlFor={ids.login}>{t("cred.dialog.login")}</FieldCaption>
        <input
          id={ids.login}
          className="dialog-input w-full"
          autoComplete="off"
          value={login.text}
          onChange={(event) => setLogin({ ...login, text: event.target.value })}
          autoFocus
        />
      </div>
      <div>
        <FieldCaption htmlFor={ids.password}>{t("cred.dialog.password")}</FieldCaption>
        <SecretInput
          id={ids.password}
          value={password.text}
          onChange={(event) => setPassword({ ...password, text: event.target.value })}
          showLabel={t("cred.body.reveal")}
          hideLabel={t("cred.body.hide")}
        />
      </div>
      <DialogFooter
        note={t("cred.dialog.encryptedNote")}
        error={error}
        cancelLabel={t("cred.dialog.cancel")}
        saveLabel={t("cred.dialog.save")}
        canSave={canSaveAccount(login.text, password.text, saving)}
        onCancel={onClose}
        onSave={submit}
        start={
          <button type="button" className="dialog-quiet-button flex items-center gap-1 rounded-md px-2 py-1.5 font-medium" onClick={swap}>
            <ArrowLeftRight size={12} />
            {t("cred.dialog.swap")}
          </button>
        }
      />
    </VaultDialog>
  );
}
