import "./styles/index.css";

import { startPage } from "./shell/startPage";
import { unlockAudioOnFirstPress } from "./sound/audioContext";
import { useSettingsStore } from "./theme/settingsStore";

// Creating the settings store applies the stored theme once more, before any view exists.
useSettingsStore.getState();
unlockAudioOnFirstPress(window);
startPage(window);
