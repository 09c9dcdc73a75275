import { storageKeys } from "../storage/keys";

// How the page-side settings read from local storage. Only the theme and the three settings
// that the shell mirrors are read elsewhere too.

export const soundPresetNames = ["default", "click", "pop", "chime", "drop"] as const;
export type SoundPresetName = (typeof soundPresetNames)[number];

export const notificationPositions = ["top-left", "top-right"] as const;
export type NotificationPosition = (typeof notificationPositions)[number];

export const expiringInboxThresholds = [1, 2, 3, 7] as const;

export interface PageSettings {
  theme: string;
  soundEnabled: boolean;
  // A preset received from another window is taken as sent, whatever its name.
  soundPreset: string;
  linkPreviewsEnabled: boolean;
  notificationsEnabled: boolean;
  notificationPosition: string;
  notificationMaxCount: number;
  monitoringEnabled: boolean;
  expiringInboxEnabled: boolean;
  expiringInboxThreshold: number;
}

type Read = (key: (typeof storageKeys)[keyof typeof storageKeys]) => string | null;

const DEFAULT_MAX_COUNT = 3;
const DEFAULT_THRESHOLD = 2;

/** The stored theme; absent (or empty, as the start-up script reads it) is "dark". */
export function themeFrom(stored: string | null): string {
  return stored || "dark";
}

/** On unless the stored text is "0". */
export function onUnlessZero(stored: string | null): boolean {
  return stored !== "0";
}

export function presetFrom(stored: string | null): SoundPresetName {
  return soundPresetNames.find((name) => name === stored) ?? "default";
}

export function positionFrom(stored: string | null): NotificationPosition {
  return notificationPositions.find((position) => position === stored) ?? "top-right";
}

export function clampMaxCount(count: number): number {
  if (Number.isNaN(count)) return DEFAULT_MAX_COUNT;
  return Math.min(5, Math.max(1, Math.trunc(count)));
}

/** The leading decimal digits of the stored text, clamped to 1..5; 3 when there are none. */
export function maxCountFrom(stored: string | null): number {
  return clampMaxCount(Number.parseInt(stored ?? "", 10));
}

export function isThreshold(days: unknown): days is number {
  return expiringInboxThresholds.some((allowed) => allowed === days);
}

export function thresholdOrDefault(days: number): number {
  return isThreshold(days) ? days : DEFAULT_THRESHOLD;
}

export function thresholdFrom(stored: string | null): number {
  return thresholdOrDefault(Number.parseInt(stored ?? "", 10));
}

export function readPageSettings(read: Read): PageSettings {
  return {
    theme: themeFrom(read(storageKeys.theme)),
    soundEnabled: read(storageKeys.sound) === "1",
    soundPreset: presetFrom(read(storageKeys.soundPreset)),
    linkPreviewsEnabled: onUnlessZero(read(storageKeys.linkPreviews)),
    notificationsEnabled: onUnlessZero(read(storageKeys.notifications)),
    notificationPosition: positionFrom(read(storageKeys.notificationPosition)),
    notificationMaxCount: maxCountFrom(read(storageKeys.notificationMax)),
    monitoringEnabled: onUnlessZero(read(storageKeys.monitoring)),
    expiringInboxEnabled: onUnlessZero(read(storageKeys.expiringInboxEnabled)),
    expiringInboxThreshold: thresholdFrom(read(storageKeys.expiringInboxThreshold)),
  };
}
