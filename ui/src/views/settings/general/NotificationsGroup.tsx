import { useLangStore } from "../../../i18n/langStore";
import { useSettingsStore } from "../../../theme/settingsStore";
import { GroupBox } from "../controls/GroupBox";
import { Row } from "../controls/Row";
import { Switch } from "../controls/Switch";
import { CornerPicker } from "./CornerPicker";
import { CountPicker } from "./CountPicker";

export function NotificationsGroup() {
  const t = useLangStore((state) => state.t);
  const enabled = useSettingsStore((state) => state.notificationsEnabled);
  return (
    <GroupBox>
      <Row label={t("settings.notifications")} hint={t("settings.notifications.hint")}>
        <Switch checked={enabled} onChange={(on) => void useSettingsStore.getState().setNotificationsEnabled(on)} />
      </Row>
      {enabled && (
        <>
          <Row label={t("settings.notifications.position")}>
            <CornerPicker />
          </Row>
          <Row label={t("settings.notifications.count")}>
            <CountPicker />
          </Row>
        </>
      )}
    </GroupBox>
  );
}
