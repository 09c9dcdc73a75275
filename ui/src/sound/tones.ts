import type { SoundPresetName } from "../theme/pageSettings";

export interface Tone {
  frequency: number;
  type?: OscillatorType;
  /** Seconds. */
  duration?: number;
  peakGain?: number;
  /** Seconds after the sound starts. */
  delay?: number;
  /** Where the frequency glides to over the duration. */
  endFrequency?: number;
}

export type Sound = readonly Tone[];

export const soundPresets: Readonly<Record<SoundPresetName, Sound>> = {
  default: [
    { type: "triangle", frequency: 880, duration: 0.07, peakGain: 0.045 },
    { type: "triangle", frequency: 1320, duration: 0.09, peakGain: 0.04, delay: 0.04 },
  ],
  click: [
    { type: "sine", frequency: 2000, duration: 0.04, peakGain: 0.04 },
    { type: "sine", frequency: 1600, duration: 0.05, peakGain: 0.025, delay: 0.015 },
  ],
  pop: [{ type: "sine", frequency: 600, endFrequency: 1500, duration: 0.09, peakGain: 0.05 }],
  chime: [
    { type: "sine", frequency: 1175, duration: 0.12, peakGain: 0.04 },
    { type: "sine", frequency: 1480, duration: 0.15, peakGain: 0.035, delay: 0.03 },
  ],
  drop: [
    { type: "sine", frequency: 800, endFrequency: 360, duration: 0.11, peakGain: 0.05 },
    { type: "sine", frequency: 400, endFrequency: 220, duration: 0.08, peakGain: 0.025, delay: 0.01 },
  ],
};

export const pasteSound: Sound = [
  { type: "sine", frequency: 1100, duration: 0.06, peakGain: 0.05 },
  { type: "sine", frequency: 1650, duration: 0.09, peakGain: 0.035, delay: 0.03 },
];
