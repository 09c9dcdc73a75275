import { Volume2 } from "lucide-react";

import { useLangStore } from "../../../i18n/langStore";
import { previewSoundPreset } from "../../../sound/sounds";
import { useSettingsStore } from "../../../theme/settingsStore";
import { Dropdown } from "../controls/Dropdown";
import { GroupBox } from "../controls/GroupBox";
import { Row } from "../controls/Row";
import { Switch } from "../controls/Switch";
import { soundPresetOptions } from "./generalOptions";
import { switchMonitoring } from "./monitoringToast";
import type { Autostart } from "./useAutostart";

export function FeaturesGroup({ autostart }: { autostart: Autostart }) {
  const t = useLangStore((state) => state.t);
  const monitoring = useSettingsStore((state) => state.monitoringEnabled);
  const sound = useSettingsStore((state) => state.soundEnabled);
  const preset = useSettingsStore((state) => state.soundPreset);
  const linkPreviews = useSettingsStore((state) => state.linkPreviewsEnabled);
  const settings = () => useSettingsStore.getState();
  return (
    <GroupBox>
      <Row label={t("settings.startBoot")}>
        <Switch checked={autostart.enabled} onChange={(on) => void autostart.toggle(on)} />
      </Row>
      <Row label={t("settings.monitoring")} hint={t("settings.monitoring.hint")}>
        <Switch checked={monitoring} onChange={(on) => void switchMonitoring(on, t)} />
      </Row>
      <Row label={t("settings.sound")}>
        <Switch checked={sound} onChange={(on) => void settings().setSoundEnabled(on)} />
      </Row>
      {sound && (
        <Row label={t("settings.sound.preset")} hint={t("settings.sound.preset.hint")}>
          <button
            type="button"
            aria-label={t("settings.sound.preview")}
            title={t("settings.sound.preview")}
            className="rounded-lg border border-white/10 bg-white/[0.04] p-2 text-white/70 hover:bg-white/[0.06]"
            onClick={() => previewSoundPreset(preset)}
          >
            <Volume2 size={14} aria-hidden />
          </button>
          <Dropdown value={preset} options={soundPresetOptions(t)} onChange={(name) => void settings().setSoundPreset(name)} />
        </Row>
      )}
      <Row label={t("settings.linkPreviews")} hint={t("settings.linkPreviews.hint")}>
        <Switch checked={linkPreviews} onChange={(on) => void settings().setLinkPreviewsEnabled(on)} />
      </Row>
    </GroupBox>
  );
}
