import { useSettingsStore } from "../theme/settingsStore";
import { ownEntry } from "../util/ownEntry";
import { playTone } from "./playTone";
import { pasteSound, soundPresets, type Sound } from "./tones";

function play(sound: Sound): void {
  // Started one right after the other; each tone's delay places it on the audio clock.
  for (const tone of sound) playTone(tone);
}

function presetSound(name: string): Sound {
  return ownEntry(soundPresets, name) ?? soundPresets.default;
}

function soundsOn(): boolean {
  try {
    return useSettingsStore.getState().soundEnabled === true;
  } catch {
    return false;
  }
}

/** The chosen capture sound, while sound effects are on. */
export function playCaptureSound(): void {
  if (soundsOn()) play(presetSound(useSettingsStore.getState().soundPreset));
}

export function playPasteSound(): void {
  if (soundsOn()) play(pasteSound);
}

/** The named preset, whether sound effects are on or off. */
export function previewSoundPreset(name: string): void {
  play(presetSound(name));
}
