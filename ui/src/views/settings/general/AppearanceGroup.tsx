import { useChipAlignmentStore } from "../../../chips";
import { useLangStore } from "../../../i18n/langStore";
import { useSettingsStore } from "../../../theme/settingsStore";
import { Dropdown } from "../controls/Dropdown";
import { GroupBox } from "../controls/GroupBox";
import { Row } from "../controls/Row";
import { alignmentOptions, languageOptions, pasteModeOptions, themeOptions } from "./generalOptions";
import type { PasteMode } from "./usePasteMode";

export interface AppearanceGroupProps {
  pasteMode: PasteMode;
  setPasteMode(mode: PasteMode): void;
}

export function AppearanceGroup({ pasteMode, setPasteMode }: AppearanceGroupProps) {
  const t = useLangStore((state) => state.t);
  const lang = useLangStore((state) => state.lang);
  const theme = useSettingsStore((state) => state.theme);
  const alignment = useChipAlignmentStore((state) => state.alignment);
  return (
    <GroupBox>
      <Row label={t("settings.language")}>
        <Dropdown value={lang} options={languageOptions} onChange={(code) => void useLangStore.getState().setLang(code)} />
      </Row>
      <Row label={t("settings.theme")}>
        <Dropdown value={theme} options={themeOptions(t)} onChange={(choice) => void useSettingsStore.getState().setTheme(choice)} />
      </Row>
      <Row label={t("settings.chipAlign")} hint={t("settings.chipAlign.hint")}>
        <Dropdown
          value={alignment}
          options={alignmentOptions(t)}
          onChange={(choice) => void useChipAlignmentStore.getState().setAlignment(choice)}
        />
      </Row>
      <Row label={t("settings.pasteMode")}>
        <Dropdown value={pasteMode} options={pasteModeOptions(t)} onChange={setPasteMode} />
      </Row>
    </GroupBox>
  );
}
