import { Download, Lock, Upload } from "lucide-react";
import { useState } from "react";

import { useLangStore } from "../../../i18n/langStore";
import { ConfirmDialog } from "../../../widgets/ConfirmDialog";
import { GroupBox } from "../controls/GroupBox";
import { Row } from "../controls/Row";
import { SectionHeader } from "../controls/SectionHeader";
import { SectionHeading } from "../controls/SectionHeading";
import { Switch } from "../controls/Switch";
import { chooseImport, exportBackup, runImport, type BackupContext, type PendingImport } from "./backupFlows";
import { PassphraseDialog } from "./PassphraseDialog";
import { anyScopeOn, initialScope, scopeIds, scopeLabelKey, sensitiveScopesOn, type BackupScope } from "./scopes";
import { usePassphraseRequest } from "./usePassphraseRequest";

const actionClass =
  "flex items-center gap-1.5 rounded-lg border px-3 py-1.5 text-[13px] font-medium hover:bg-white/[0.06] disabled:pointer-events-none disabled:opacity-40";

export function BackupSection() {
  const t = useLangStore((state) => state.t);
  const tn = useLangStore((state) => state.tn);
  const [scope, setScope] = useState<BackupScope>(initialScope);
  const [busy, setBusy] = useState(false);
  const [pendingImport, setPendingImport] = useState<PendingImport | null>(null);
  const [passphraseRequest, askPassphrase] = usePassphraseRequest();
  const context: BackupContext = { t, tn, askPassphrase, setBusy };

  const startExport = () => {
    if (busy || !anyScopeOn(scope)) return;
    void exportBackup(scope, context);
  };
  const startImport = async () => {
    if (busy) return;
    setPendingImport(await chooseImport(context));
  };
  const confirmImport = () => {
    if (!pendingImport) return;
    setPendingImport(null);
    void runImport(pendingImport, context);
  };

  return (
    <>
      <SectionHeader description={t("settings.backup.hint")} />
      <GroupBox>
        {scopeIds.map((id) => (
          <Row key={id} label={t(scopeLabelKey(id))} hint={t(`${scopeLabelKey(id)}.hint`)}>
            <Switch checked={scope[id]} onChange={(on) => setScope({ ...scope, [id]: on })} />
          </Row>
        ))}
      </GroupBox>
      {sensitiveScopesOn(scope).length > 0 && (
        <p className="settings-accent-ink -mt-3 mb-5 flex items-center gap-1.5 text-[11px]">
          <Lock size={11} aria-hidden className="shrink-0" />
          {t("backup.passphrase.warning")}
        </p>
      )}
      <SectionHeading text={t("backup.export.title")} first />
      <GroupBox>
        <Row label={t("backup.export.label")} hint={t("backup.export.hint")}>
          <button
            type="button"
            disabled={busy || !anyScopeOn(scope)}
            className={`settings-accent-ink border-accent ${actionClass}`}
            onClick={startExport}
          >
            <Download size={14} aria-hidden />
            {t("backup.export.action")}
          </button>
        </Row>
      </GroupBox>
      <SectionHeading text={t("backup.import.title")} first />
      <GroupBox>
        <Row label={t("backup.import.label")} hint={t("backup.import.hint")}>
          <button type="button" disabled={busy} className={`border-white/10 ${actionClass}`} onClick={() => void startImport()}>
            <Upload size={14} aria-hidden />
            {t("backup.import.action")}
          </button>
        </Row>
      </GroupBox>
      {pendingImport && (
        <ConfirmDialog
          title={t("backup.import.confirm.title")}
          message={t(pendingImport.encrypted ? "backup.import.confirm.encrypted" : "backup.import.confirm")}
          confirmLabel={t("backup.import.action")}
          cancelLabel={t("ctx.clearSelection.cancel")}
          destructive
          onConfirm={confirmImport}
          onCancel={() => setPendingImport(null)}
        />
      )}
      {passphraseRequest && (
        <PassphraseDialog mode={passphraseRequest.mode} context={passphraseRequest.context} onAnswer={passphraseRequest.answer} />
      )}
    </>
  );
}
