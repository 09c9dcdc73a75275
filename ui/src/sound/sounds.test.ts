import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

type Step = [string, ...number[]];

// Records what the page asks of the audio graph.
class FakeParam {
  constructor(readonly steps: Step[]) {}
  setValueAtTime(value: number, time: number) {
    this.steps.push(["set", value, time]);
  }
  linearRampToValueAtTime(value: number, time: number) {
    this.steps.push(["linear", value, time]);
  }
  exponentialRampToValueAtTime(value: number, time: number) {
    this.steps.push(["exponential", value, time]);
  }
}

interface PlayedTone {
  type: string;
  frequency: Step[];
  gain: Step[];
  start?: number;
  stop?: number;
}

class FakeAudioContext {
  static instances: FakeAudioContext[] = [];
  state = "suspended";
  currentTime = 10;
  resumes = 0;
  readonly destination = {};
  readonly tones: PlayedTone[] = [];
  private pendingGain: Step[] = [];

  constructor() {
    FakeAudioContext.instances.push(this);
  }
  resume() {
    this.resumes++;
    this.state = "running";
    return Promise.resolve();
  }
  createGain() {
    this.pendingGain = [];
    return { gain: new FakeParam(this.pendingGain), connect: () => {} };
  }
  createOscillator() {
    const tone: PlayedTone = { type: "", frequency: [], gain: [] };
    this.tones.push(tone);
    return {
      frequency: new FakeParam(tone.frequency),
      set type(value: string) {
        tone.type = value;
      },
      connect: () => {
        tone.gain = this.pendingGain;
      },
      start: (time: number) => (tone.start = time),
      stop: (time: number) => (tone.stop = time),
    };
  }
}

async function loadSounds(stored: Record<string, string> = {}) {
  for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
  return import("./sounds");
}

const played = () => FakeAudioContext.instances.flatMap((context) => context.tones);

beforeEach(() => {
  vi.resetModules();
  FakeAudioContext.instances = [];
  vi.stubGlobal("AudioContext", FakeAudioContext);
});

afterEach(() => {
  vi.unstubAllGlobals();
  localStorage.clear();
});

describe("the sound effects", () => {
  it("stay silent for a capture and a paste while sound effects are off, but the preview plays", async () => {
    const sounds = await loadSounds();
    sounds.playCaptureSound();
    sounds.playPasteSound();
    expect(played()).toEqual([]);
    sounds.previewSoundPreset("chime");
    expect(played().map((tone) => tone.frequency[0][1])).toEqual([1175, 1480]);
  });

  it("play the chosen preset for a capture and the fixed paste sound", async () => {
    const sounds = await loadSounds({ "quorbin.sound": "1", "quorbin.sound.preset": "click" });
    sounds.playCaptureSound();
    sounds.playPasteSound();
    expect(played().map((tone) => [tone.type, tone.frequency[0][1]])).toEqual([
      ["sine", 2000],
      ["sine", 1600],
      ["sine", 1100],
      ["sine", 1650],
    ]);
    expect(FakeAudioContext.instances).toHaveLength(1);
  });

  it("plays 'default' for a preset name that is not one of the five", async () => {
    const sounds = await loadSounds({ "quorbin.sound": "1", "quorbin.sound.preset": "bell" });
    sounds.playCaptureSound();
    sounds.previewSoundPreset("toString");
    expect(played().map((tone) => [tone.type, tone.frequency[0][1]])).toEqual([
      ["triangle", 880],
      ["triangle", 1320],
      ["triangle", 880],
      ["triangle", 1320],
    ]);
  });

  it("shapes every tone: silent at its start, peak after 5 ms, faded by its end, stopped 20 ms later", async () => {
    const sounds = await loadSounds();
    sounds.previewSoundPreset("default");
    const [first, second] = played();
    expect(first.gain).toEqual([
      ["set", 0, 10],
      ["linear", 0.045, 10.005],
      ["exponential", 0.0001, 10 + 0.07],
    ]);
    expect(first).toMatchObject({ start: 10, stop: 10 + 0.07 + 0.02 });
    // The second tone starts 40 ms later on the audio clock.
    expect(second.start).toBeCloseTo(10.04);
    expect(second.stop).toBeCloseTo(10.04 + 0.09 + 0.02);
  });

  it("lets pop rise and drop fall over their durations", async () => {
    const sounds = await loadSounds();
    sounds.previewSoundPreset("pop");
    sounds.previewSoundPreset("drop");
    expect(played().map((tone) => tone.frequency)).toEqual([
      [
        ["set", 600, 10],
        ["exponential", 1500, 10.09],
      ],
      [
        ["set", 800, 10],
        ["exponential", 360, 10.11],
      ],
      [
        ["set", 400, 10.01],
        ["exponential", 220, expect.closeTo(10.09)],
      ],
    ]);
  });

  it("asks a suspended context to resume", async () => {
    const sounds = await loadSounds();
    sounds.previewSoundPreset("pop");
    expect(FakeAudioContext.instances[0].resumes).toBe(1);
  });

  it("skip silently where the page has no audio", async () => {
    vi.stubGlobal("AudioContext", undefined);
    const sounds = await loadSounds({ "quorbin.sound": "1" });
    expect(() => sounds.playCaptureSound()).not.toThrow();
  });

  it("skip silently when the context cannot be made", async () => {
    vi.stubGlobal(
      "AudioContext",
      class {
        constructor() {
          throw new Error("no device");
        }
      },
    );
    const sounds = await loadSounds();
    expect(() => sounds.previewSoundPreset("pop")).not.toThrow();
  });
});

describe("unlocking audio", () => {
  it("makes and resumes the context on the first press, then stops listening", async () => {
    const { unlockAudioOnFirstPress } = await import("./audioContext");
    unlockAudioOnFirstPress(window);
    window.dispatchEvent(new KeyboardEvent("keydown"));
    window.dispatchEvent(new Event("pointerdown"));
    expect(FakeAudioContext.instances).toHaveLength(1);
    expect(FakeAudioContext.instances[0].resumes).toBe(1);
  });

  it("keeps listening while no context can be made", async () => {
    vi.stubGlobal("AudioContext", undefined);
    const { unlockAudioOnFirstPress } = await import("./audioContext");
    unlockAudioOnFirstPress(window);
    window.dispatchEvent(new Event("pointerdown"));
    vi.stubGlobal("AudioContext", FakeAudioContext);
    window.dispatchEvent(new Event("pointerdown"));
    expect(FakeAudioContext.instances).toHaveLength(1);
  });
});
