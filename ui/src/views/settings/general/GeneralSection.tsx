import { useState } from "react";

import { useLangStore } from "../../../i18n/langStore";
import { ConfirmDialog } from "../../../widgets/ConfirmDialog";
import { GroupBox } from "../controls/GroupBox";
import { Row } from "../controls/Row";
import { SectionHeader } from "../controls/SectionHeader";
import { AppearanceGroup } from "./AppearanceGroup";
import { CategoryOrderEditor } from "./CategoryOrderEditor";
import { FeaturesGroup } from "./FeaturesGroup";
import { NotificationsGroup } from "./NotificationsGroup";
import { resetGeneral } from "./resetGeneral";
import { useAutostart } from "./useAutostart";
import { usePasteMode } from "./usePasteMode";

export function GeneralSection() {
  const t = useLangStore((state) => state.t);
  const autostart = useAutostart();
  const [pasteMode, setPasteMode] = usePasteMode();
  const [confirmOpen, setConfirmOpen] = useState(false);

  return (
    <>
      <SectionHeader description={t("settings.general.hint")} reset={{ label: t("settings.resetAll"), onClick: () => setConfirmOpen(true) }} />
      <FeaturesGroup autostart={autostart} />
      <NotificationsGroup />
      <AppearanceGroup pasteMode={pasteMode} setPasteMode={setPasteMode} />
      <GroupBox>
        <Row label={t("settings.categoryOrder")} hint={t("settings.categoryOrder.hint")} below>
          <CategoryOrderEditor />
        </Row>
      </GroupBox>
      {confirmOpen && (
        <ConfirmDialog
          title={t("settings.resetAll.confirm.title")}
          message={t("settings.resetAll.confirm")}
          confirmLabel={t("settings.resetAll")}
          cancelLabel={t("ctx.clearSelection.cancel")}
          destructive
          onConfirm={() => {
            setConfirmOpen(false);
            void resetGeneral(autostart, setPasteMode);
          }}
          onCancel={() => setConfirmOpen(false)}
        />
      )}
    </>
  );
}
