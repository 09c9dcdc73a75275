import { audioContext } from "./audioContext";
import type { Tone } from "./tones";

const ATTACK = 0.005;
const FLOOR = 0.0001;
const TAIL = 0.02;

/** One oscillator through a gain envelope: silent at its start, at its peak 5 ms later, faded by its end. */
export function playTone({ frequency, type = "sine", duration = 0.08, peakGain = 0.05, delay = 0, endFrequency }: Tone): void {
  const audio = audioContext();
  if (!audio) return;
  try {
    const t0 = audio.currentTime + delay;
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
    oscillator.connect(gain);
    gain.connect(audio.destination);
    oscillator.frequency.setValueAtTime(frequency, t0);
    if (endFrequency !== undefined) oscillator.frequency.exponentialRampToValueAtTime(Math.max(20, endFrequency), t0 + duration);
    oscillator.type = type;
    gain.gain.setValueAtTime(0, t0);
    gain.gain.linearRampToValueAtTime(peakGain, t0 + ATTACK);
    gain.gain.exponentialRampToValueAtTime(FLOOR, t0 + duration);
    oscillator.start(t0);
    oscillator.stop(t0 + duration + TAIL);
  } catch {
    // Without working audio every sound is skipped.
  }
}
