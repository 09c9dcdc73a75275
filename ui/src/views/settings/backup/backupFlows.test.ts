import { beforeAll, describe, expect, it, vi } from "vitest";

import { translate, translatePlural } from "../../../i18n/lookup";
import { settle } from "../../../test/scriptedHost";
import { settingsPagePerTest } from "../../../test/settingsPage";
import type { BackupContext } from "./backupFlows";

const page = settingsPagePerTest();
const load = () => import("./backupFlows");

// The first import compiles the stores' whole module graph.
beforeAll(load, 60_000);

const emptySummary = { settingsApplied: false, shortcutsApplied: 0, itemsImported: 0, itemsSkipped: 0, accountsImported: 0, cardsImported: 0 };

function context(passphrase: string | null = "typed"): BackupContext & { busy: boolean[] } {
  const busy: boolean[] = [];
  return {
    t: (key, values) => translate("en", key, values),
    tn: (key, count) => translatePlural("en", key, count),
    askPassphrase: vi.fn(async () => passphrase),
    setBusy: (value) => busy.push(value),
    busy,
  };
}

const toasts = () => page.host().emitted.filter((e) => e.event === "quorbin:notify").map((e) => e.payload);

describe("running an import", () => {
  it.each([
    { encrypted: true, toast: { kind: "delete", title: "Wrong passphrase" } },
    { encrypted: false, toast: { kind: "delete", title: "Import failed", subtitle: "decrypt: authentication failed" } },
  ])("names a failed decryption a wrong passphrase only for an encrypted backup ($encrypted)", async ({ encrypted, toast }) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    page.host().fail("import_backup", { message: "decrypt: authentication failed" });
    const { runImport } = await load();
    const ctx = context();
    await runImport({ path: "/b.json", encrypted }, ctx);
    await settle();
    expect(page.host().argsOf("import_backup")).toEqual([{ path: "/b.json", passphrase: encrypted ? "typed" : null }]);
    expect(toasts()).toEqual([toast]);
    expect(ctx.busy).toEqual([true, false]);
  });

  it("asks nothing of the shell when the passphrase is cancelled", async () => {
    const { runImport } = await load();
    const ctx = context(null);
    await runImport({ path: "/b.json", encrypted: true }, ctx);
    await settle();
    expect(page.host().commands()).toEqual([]);
    expect(toasts()).toEqual([]);
    expect(ctx.busy).toEqual([]);
  });

  it("hydrates the shortcut map and the settings again after the import and sums it up", async () => {
    page.host()
      .answer("import_backup", () => ({ ...emptySummary, settingsApplied: true, shortcutsApplied: 2, itemsImported: 1, frontendSettings: null }))
      .answer("get_shortcuts", () => ({ "dock.toggle": "Ctrl+Alt+K" }));
    const { runImport } = await load();
    await runImport({ path: "/b.json", encrypted: false }, context());
    await settle();
    const commands = page.host().commands();
    expect(commands.indexOf("get_shortcuts")).toBeGreaterThan(commands.indexOf("import_backup"));
    expect(commands).toContain("get_monitoring_enabled");
    expect(toasts()).toEqual([{ kind: "backup", title: "Backup imported", subtitle: "settings · 2 shortcuts · 1 item" }]);
  });
});
