import type { Translate } from "../../../i18n/langStore";
import { notify } from "../../../notify/notify";
import { useSettingsStore } from "../../../theme/settingsStore";

/** Switches monitoring and, once the shell took it, says so in a toast. */
export async function switchMonitoring(enabled: boolean, t: Translate): Promise<void> {
  if (!(await useSettingsStore.getState().setMonitoringEnabled(enabled))) return;
  const key = enabled ? "notify.monitoringResumed" : "notify.monitoringPaused";
  await notify({ kind: enabled ? "monitoringResumed" : "monitoringPaused", title: t(key), subtitle: t(`${key}.sub`) });
}
