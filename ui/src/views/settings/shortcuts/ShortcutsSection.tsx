import { useState } from "react";

import { useLangStore } from "../../../i18n/langStore";
import { useShortcutsStore } from "../../../shortcuts/shortcutsStore";
import { ConfirmDialog } from "../../../widgets/ConfirmDialog";
import { GroupBox } from "../controls/GroupBox";
import { Row } from "../controls/Row";
import { SectionHeader } from "../controls/SectionHeader";
import { SectionHeading } from "../controls/SectionHeading";
import { shortcutGroups } from "./shortcutGroups";
import { ShortcutControl } from "./ShortcutControl";

export function ShortcutsSection() {
  const t = useLangStore((state) => state.t);
  const [confirmOpen, setConfirmOpen] = useState(false);
  return (
    <>
      <SectionHeader description={t("shortcuts.customizable")} reset={{ label: t("shortcuts.resetAll"), onClick: () => setConfirmOpen(true) }} />
      {shortcutGroups.map((group, index) => (
        <section key={group.titleKey}>
          <SectionHeading text={t(group.titleKey)} first={index === 0} />
          <GroupBox>
            {group.rows.map((row) => (
              <Row key={row.id} label={t(row.labelKey)} hint={t(`${row.labelKey}.hint`)}>
                <ShortcutControl row={row} />
              </Row>
            ))}
          </GroupBox>
        </section>
      ))}
      {confirmOpen && (
        <ConfirmDialog
          title={t("shortcuts.resetAll.confirm.title")}
          message={t("shortcuts.resetAll.confirm")}
          confirmLabel={t("shortcuts.resetAll")}
          cancelLabel={t("ctx.clearSelection.cancel")}
          destructive
          onConfirm={() => {
            setConfirmOpen(false);
            void useShortcutsStore.getState().resetAll();
          }}
          onCancel={() => setConfirmOpen(false)}
        />
      )}
    </>
  );
}
