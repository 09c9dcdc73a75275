// One audio context per window, made on first need: by the first sound or by the first press,
// since the platform lets a context start only after the user did something.

declare global {
  interface Window {
    webkitAudioContext?: typeof AudioContext;
  }
}

let context: AudioContext | undefined;

function created(): AudioContext | undefined {
  if (context) return context;
  const Constructor = window.AudioContext ?? window.webkitAudioContext;
  if (!Constructor) return undefined;
  try {
    context = new Constructor();
  } catch {
    return undefined;
  }
  return context;
}

function resume(audio: AudioContext): void {
  try {
    void audio.resume().catch(() => {});
  } catch {
    // Stays suspended until a later press.
  }
}

/** The window's audio context, asked to resume when suspended; none without audio support. */
export function audioContext(): AudioContext | undefined {
  const audio = created();
  if (audio?.state === "suspended") resume(audio);
  return audio;
}

/** On the first pointer or key press, makes and resumes the context; keeps trying while it cannot. */
export function unlockAudioOnFirstPress(target: Window): void {
  const onPress = () => {
    const audio = created();
    if (!audio) return;
    resume(audio);
    target.removeEventListener("pointerdown", onPress);
    target.removeEventListener("keydown", onPress);
  };
  target.addEventListener("pointerdown", onPress);
  target.addEventListener("keydown", onPress);
}
