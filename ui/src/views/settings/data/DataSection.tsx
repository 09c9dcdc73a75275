import { useState } from "react";

import { useLangStore } from "../../../i18n/langStore";
import { useSettingsStore } from "../../../theme/settingsStore";
import { ConfirmDialog } from "../../../widgets/ConfirmDialog";
import { Dropdown } from "../controls/Dropdown";
import { GroupBox } from "../controls/GroupBox";
import { NumberStepper } from "../controls/NumberStepper";
import { Row } from "../controls/Row";
import { SectionHeader } from "../controls/SectionHeader";
import { Switch } from "../controls/Switch";
import { dataDefaults, useDataValues } from "./useDataValues";
import { clampMaxSize, historyRetentionOptions, leadTimeOptions, trashRetentionOptions } from "./dataOptions";

const DEFAULT_LEAD_TIME = 2;

export function DataSection() {
  const t = useLangStore((state) => state.t);
  const inboxEnabled = useSettingsStore((state) => state.expiringInboxEnabled);
  const leadTime = useSettingsStore((state) => state.expiringInboxThreshold);
  const { historyDays, setHistoryDays, trashDays, setTrashDays, maxSizeMb, setMaxSizeMb } = useDataValues();
  const [confirmOpen, setConfirmOpen] = useState(false);

  const resetAll = () => {
    setConfirmOpen(false);
    setHistoryDays(dataDefaults.historyDays);
    setTrashDays(dataDefaults.trashDays);
    setMaxSizeMb(dataDefaults.maxSizeMb);
    const settings = useSettingsStore.getState();
    void settings.setExpiringInboxEnabled(true);
    void settings.setExpiringInboxThreshold(DEFAULT_LEAD_TIME);
  };

  return (
    <>
      <SectionHeader description={t("settings.data.hint")} reset={{ label: t("settings.resetAll"), onClick: () => setConfirmOpen(true) }} />
      <GroupBox>
        <Row label={t("settings.retention")} hint={t("settings.retention.hint")}>
          <Dropdown value={String(historyDays)} options={historyRetentionOptions(t)} onChange={(days) => setHistoryDays(Number(days))} />
        </Row>
        <Row label={t("settings.trashRetention")} hint={t("settings.trashRetention.hint")}>
          <Dropdown value={String(trashDays)} options={trashRetentionOptions(t)} onChange={(days) => setTrashDays(Number(days))} />
        </Row>
        <Row label={t("settings.maxSize")} hint={t("settings.maxSize.hint")}>
          <NumberStepper value={maxSizeMb} onChange={(mb) => setMaxSizeMb(clampMaxSize(mb))} />
        </Row>
      </GroupBox>
      <GroupBox>
        <Row label={t("settings.expiringInbox")} hint={t("settings.expiringInbox.hint")}>
          <Switch checked={inboxEnabled} onChange={(on) => void useSettingsStore.getState().setExpiringInboxEnabled(on)} />
        </Row>
        {inboxEnabled && (
          <Row label={t("settings.expiringInbox.threshold")} hint={t("settings.expiringInbox.threshold.hint")}>
            <Dropdown
              value={String(leadTime)}
              options={leadTimeOptions(t)}
              onChange={(days) => void useSettingsStore.getState().setExpiringInboxThreshold(Number(days))}
            />
          </Row>
        )}
      </GroupBox>
      {confirmOpen && (
        <ConfirmDialog
          title={t("settings.data.resetAll.confirm.title")}
          message={t("settings.data.resetAll.confirm")}
          confirmLabel={t("settings.resetAll")}
          cancelLabel={t("ctx.clearSelection.cancel")}
          onConfirm={resetAll}
          onCancel={() => setConfirmOpen(false)}
        />
      )}
    </>
  );
}
