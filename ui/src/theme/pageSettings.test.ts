import { describe, expect, it } from "vitest";

import { clampMaxCount, readPageSettings, thresholdOrDefault } from "./pageSettings";

function settingsFrom(stored: Record<string, string>) {
  return readPageSettings((key) => stored[key] ?? null);
}

describe("reading the page settings", () => {
  it("gives the defaults when nothing is stored", () => {
    expect(settingsFrom({})).toEqual({
      theme: "dark",
      soundEnabled: false,
      soundPreset: "default",
      linkPreviewsEnabled: true,
      notificationsEnabled: true,
      notificationPosition: "top-right",
      notificationMaxCount: 3,
      monitoringEnabled: true,
      expiringInboxEnabled: true,
      expiringInboxThreshold: 2,
    });
  });

  it.each([
    ["9", 5],
    ["0", 1],
    ["abc", 3],
    ["2.7", 2],
    ["4 toasts", 4],
    ["-2", 1],
    ["", 3],
  ])("reads the maximum %j as %d", (stored, expected) => {
    expect(settingsFrom({ "quorbin.notifications.max": stored }).notificationMaxCount).toBe(expected);
  });

  it.each([
    ["1", 1],
    ["3", 3],
    ["7", 7],
    ["5", 2],
    ["0", 2],
    ["week", 2],
  ])("reads the threshold %j as %d", (stored, expected) => {
    expect(settingsFrom({ "quorbin.expiringInbox.threshold": stored }).expiringInboxThreshold).toBe(expected);
  });

  it.each([
    ["quorbin.sound", "1", "soundEnabled", true],
    // Sound is on only for "1"; the other switches are off only for "0".
    ["quorbin.sound", "true", "soundEnabled", false],
    ["quorbin.linkPreviews", "0", "linkPreviewsEnabled", false],
    ["quorbin.linkPreviews", "false", "linkPreviewsEnabled", true],
    ["quorbin.monitoring", "0", "monitoringEnabled", false],
    ["quorbin.notifications", "0", "notificationsEnabled", false],
    ["quorbin.expiringInbox.enabled", "0", "expiringInboxEnabled", false],
    ["quorbin.sound.preset", "chime", "soundPreset", "chime"],
    ["quorbin.sound.preset", "bell", "soundPreset", "default"],
    ["quorbin.notifications.position", "top-left", "notificationPosition", "top-left"],
    ["quorbin.notifications.position", "bottom-left", "notificationPosition", "top-right"],
    // A theme outside its values is used unchanged.
    ["quorbin.theme", "sepia", "theme", "sepia"],
    ["quorbin.theme", "system", "theme", "system"],
    // An empty theme reads as absent, as the start-up script reads it.
    ["quorbin.theme", "", "theme", "dark"],
  ])("reads %s = %j as %s %j", (key, stored, field, expected) => {
    expect(settingsFrom({ [key]: stored })).toHaveProperty(field, expected);
  });
});

describe("normalising set values", () => {
  it.each([
    [8, 5],
    [0, 1],
    [3, 3],
    [2.7, 2],
    [Number.NaN, 3],
  ])("clamps the maximum %d to %d", (count, expected) => {
    expect(clampMaxCount(count)).toBe(expected);
  });

  it.each([
    [5, 2],
    [7, 7],
    [1, 1],
    [2.5, 2],
  ])("keeps the threshold %d as %d", (days, expected) => {
    expect(thresholdOrDefault(days)).toBe(expected);
  });
});
