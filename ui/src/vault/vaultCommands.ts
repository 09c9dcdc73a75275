import { invoke } from "../bridge/ipc";
import type { Translate } from "../i18n/langStore";
import type { NotifyPayload } from "../notify/notify";

// The vault's per-field commands. A secret reaches the page only from a reveal, and the
// clipboard only from a copy, which the shell wipes again later for the secret fields.

export type VaultCopy = "copyLogin" | "copyPassword" | "copyNumber" | "copyExp" | "copyCvv" | "copyHolder";
export type VaultReveal = "password" | "number" | "cvv";

interface CopyRow {
  command: string;
  titleKey: string;
  subtitleKey?: string;
}

const copies: Readonly<Record<VaultCopy, CopyRow>> = {
  copyLogin: { command: "copy_credential_login", titleKey: "notify.copyLogin" },
  copyPassword: { command: "copy_credential_password", titleKey: "notify.copyPassword", subtitleKey: "notify.copyPassword.sub" },
  copyNumber: { command: "copy_card_number", titleKey: "notify.copyNumber", subtitleKey: "notify.copyNumber.sub" },
  copyExp: { command: "copy_card_exp", titleKey: "notify.copyExp" },
  copyCvv: { command: "copy_card_cvv", titleKey: "notify.copyCvv", subtitleKey: "notify.copyCvv.sub" },
  copyHolder: { command: "copy_card_holder", titleKey: "notify.copyHolder" },
};

const reveals: Readonly<Record<VaultReveal, { command: string; failureLog: string }>> = {
  password: { command: "reveal_credential_password", failureLog: "reveal failed" },
  number: { command: "reveal_card_number", failureLog: "reveal number failed" },
  cvv: { command: "reveal_card_cvv", failureLog: "reveal cvv failed" },
};

/** Puts one field of the account or card `id` on the clipboard; fails with the shell's failure. */
export async function copyVaultField(which: VaultCopy, id: string): Promise<void> {
  await invoke(copies[which].command, { id });
}

/** The toast for a copy that succeeded. */
export function vaultCopyToast(which: VaultCopy, t: Translate): NotifyPayload {
  const { titleKey, subtitleKey } = copies[which];
  return { kind: which, title: t(titleKey), ...(subtitleKey ? { subtitle: t(subtitleKey) } : {}) };
}

export function revealVaultSecret(which: VaultReveal, id: string): Promise<string> {
  return invoke<string>(reveals[which].command, { id });
}

export function revealFailureLog(which: VaultReveal): string {
  return reveals[which].failureLog;
}
