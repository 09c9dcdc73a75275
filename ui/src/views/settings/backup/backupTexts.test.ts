import { describe, expect, it } from "vitest";

import { translate, translatePlural } from "../../../i18n/lookup";
import { fileNameOf, suggestedBackupName } from "./backupFileName";
import { errorText } from "./errorText";
import { importSummaryText, type ImportSummary } from "./importSummary";

const t = (key: string, values?: Record<string, string | number>) => translate("en", key, values);
const tn = (key: string, count: number) => translatePlural("en", key, count);

const nothing: ImportSummary = {
  settingsApplied: false,
  shortcutsApplied: 0,
  itemsImported: 0,
  itemsSkipped: 0,
  accountsImported: 0,
  cardsImported: 0,
};

describe("the import summary", () => {
  it.each([
    { what: "nothing new", summary: nothing, text: "Already up to date. Nothing new to import" },
    { what: "only skipped items", summary: { ...nothing, itemsSkipped: 4 }, text: "Already up to date. Nothing new to import" },
    {
      what: "settings, 2 shortcuts and 1 item",
      summary: { ...nothing, settingsApplied: true, shortcutsApplied: 2, itemsImported: 1 },
      text: "settings · 2 shortcuts · 1 item",
    },
    {
      what: "everything",
      summary: { settingsApplied: true, shortcutsApplied: 1, itemsImported: 3, itemsSkipped: 2, accountsImported: 1, cardsImported: 2 },
      text: "settings · 1 shortcut · 3 items · 1 account · 2 cards",
    },
  ])("for $what reads $text", ({ summary, text }) => {
    expect(importSummaryText(summary, t, tn)).toBe(text);
  });

  it("is put together in the page's language", () => {
    const summary = { ...nothing, itemsImported: 5 };
    const russian = importSummaryText(summary, (key) => translate("ru", key), (key, count) => translatePlural("ru", key, count));
    expect(russian).toBe(translatePlural("ru", "backup.import.kind.items", 5));
    expect(russian).not.toBe(importSummaryText(summary, t, tn));
  });
});

describe("the backup's file name", () => {
  it("is suggested with the UTC date", () => {
    expect(suggestedBackupName(new Date("2031-03-05T12:00:00Z"))).toBe("quorbin-backup-2031-03-05.json");
    // Late on the 4th west of Greenwich is already the 5th in UTC.
    expect(suggestedBackupName(new Date("2031-03-04T23:30:00-05:00"))).toBe("quorbin-backup-2031-03-05.json");
  });

  it.each([
    { path: "C:\\Users\\ana\\Documents\\quorbin-backup-2031-03-05.json", name: "quorbin-backup-2031-03-05.json" },
    { path: "/home/ana/backups/mine.json", name: "mine.json" },
    { path: "C:\\mixed/folders\\last.json", name: "last.json" },
    { path: "bare.json", name: "bare.json" },
  ])("of $path is $name", ({ path, name }) => {
    expect(fileNameOf(path)).toBe(name);
  });
});

describe("the text of a failure", () => {
  it.each([
    { failure: { message: "decrypt: authentication failed" }, text: "decrypt: authentication failed" },
    { failure: new Error("connection lost"), text: "connection lost" },
    { failure: "IPC connection closed", text: "IPC connection closed" },
    { failure: 42, text: "42" },
  ])("of $failure is $text", ({ failure, text }) => {
    expect(errorText(failure)).toBe(text);
  });
});
