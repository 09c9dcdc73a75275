import { invoke } from "../../../bridge/ipc";
import { loadDialog } from "../../../bridge/loadDialog";
import type { Translate, TranslatePlural } from "../../../i18n/langStore";
import { notify } from "../../../notify/notify";
import { useShortcutsStore } from "../../../shortcuts/shortcutsStore";
import { useSettingsStore } from "../../../theme/settingsStore";
import { fileNameOf, suggestedBackupName } from "./backupFileName";
import { errorText } from "./errorText";
import { applyFrontendSettings, buildFrontendSettings } from "./frontendSettings";
import { importSummaryText, type ImportSummary } from "./importSummary";
import type { PassphraseMode } from "./passphraseRules";
import { scopeLabelKey, sensitiveScopesOn, type BackupScope } from "./scopes";

/** Opens the passphrase dialog; the passphrase as typed, or null when cancelled. */
export type AskPassphrase = (mode: PassphraseMode, context: string) => Promise<string | null>;

export interface BackupContext {
  t: Translate;
  tn: TranslatePlural;
  askPassphrase: AskPassphrase;
  setBusy(busy: boolean): void;
}

/** A chosen backup file waiting for the user's confirmation. */
export interface PendingImport {
  path: string;
  encrypted: boolean;
}

const jsonFilters = [{ name: "JSON", extensions: ["json"] }];

// A wrong passphrase makes the shell's text name the failed decryption.
function isWrongPassphrase(text: string): boolean {
  return text.toLowerCase().includes("decrypt");
}

export async function exportBackup(scope: BackupScope, { t, askPassphrase, setBusy }: BackupContext): Promise<void> {
  const sensitive = sensitiveScopesOn(scope);
  let passphrase: string | null = null;
  if (sensitive.length > 0) {
    const names = sensitive.map((id) => t(scopeLabelKey(id))).join(", ");
    passphrase = await askPassphrase("set", t("passphrase.set.context", { scope: names }));
    if (passphrase === null) return;
  }
  setBusy(true);
  try {
    const { save } = await loadDialog();
    const path = await save({ defaultPath: suggestedBackupName(new Date()), filters: jsonFilters });
    if (typeof path !== "string") return;
    const frontendSettings = scope.settings ? buildFrontendSettings() : null;
    await invoke("export_backup", { scope, path, passphrase, frontendSettings });
    void notify({ kind: "backup", title: t("backup.export.success"), subtitle: fileNameOf(path) });
  } catch (failure) {
    console.error("export backup failed", failure);
    void notify({ kind: "delete", title: t("backup.export.failed"), subtitle: errorText(failure) });
  } finally {
    setBusy(false);
  }
}

/** The file to import and whether it holds an encrypted section; null when nothing was chosen. */
export async function chooseImport({ t, setBusy }: BackupContext): Promise<PendingImport | null> {
  setBusy(true);
  try {
    const { open } = await loadDialog();
    const path = await open({ filters: jsonFilters });
    if (typeof path !== "string") return null;
    const peek = await invoke<{ hasEncryptedPayload?: unknown }>("peek_backup", { path });
    return { path, encrypted: peek.hasEncryptedPayload === true };
  } catch (failure) {
    console.error("pick import failed", failure);
    void notify({ kind: "delete", title: t("backup.import.failed"), subtitle: errorText(failure) });
    return null;
  } finally {
    setBusy(false);
  }
}

export async function runImport({ path, encrypted }: PendingImport, { t, tn, askPassphrase, setBusy }: BackupContext): Promise<void> {
  let passphrase: string | null = null;
  if (encrypted) {
    passphrase = await askPassphrase("enter", t("passphrase.enter.context"));
    if (passphrase === null) return;
  }
  setBusy(true);
  try {
    const summary = await invoke<ImportSummary>("import_backup", { path, passphrase });
    if (summary.frontendSettings !== undefined && summary.frontendSettings !== null) {
      await applyFrontendSettings(summary.frontendSettings);
    }
    // The page shows the shortcut map and the shell-held switches as the import left them.
    await useShortcutsStore.getState().hydrate();
    await useSettingsStore.getState().hydrate();
    void notify({ kind: "backup", title: t("backup.import.success"), subtitle: importSummaryText(summary, t, tn) });
  } catch (failure) {
    console.error("import backup failed", failure);
    const text = errorText(failure);
    if (encrypted && isWrongPassphrase(text)) void notify({ kind: "delete", title: t("passphrase.wrong") });
    else void notify({ kind: "delete", title: t("backup.import.failed"), subtitle: text });
  } finally {
    setBusy(false);
  }
}
