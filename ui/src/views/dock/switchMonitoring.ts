import { useLangStore } from "../../i18n/langStore";
import { notify } from "../../notify/notify";
import { useSettingsStore } from "../../theme/settingsStore";

/** Pauses or resumes capture; the toast says so only when the shell took the change. */
export async function switchMonitoring(): Promise<void> {
  const resume = !useSettingsStore.getState().monitoringEnabled;
  if (!(await useSettingsStore.getState().setMonitoringEnabled(resume))) return;
  const { t } = useLangStore.getState();
  const key = resume ? "notify.monitoringResumed" : "notify.monitoringPaused";
  void notify({ kind: resume ? "monitoringResumed" : "monitoringPaused", title: t(key), subtitle: t(`${key}.sub`) });
}
