import { useShellValue, wholeNumber } from "../useShellValue";

export const dataDefaults = { historyDays: 30, trashDays: 7, maxSizeMb: 10 } as const;

function dayCount(getter: string, setter: string) {
  return { getter, setter, argsFor: (days: number) => ({ days }), fromShell: wholeNumber };
}

const historyRetention = dayCount("get_history_retention_days", "set_history_retention_days");
const trashRetention = dayCount("get_trash_retention_days", "set_trash_retention_days");
const maxContentSize = {
  getter: "get_max_content_size_mb",
  setter: "set_max_content_size_mb",
  argsFor: (mb: number) => ({ mb }),
  fromShell: wholeNumber,
};

/** The three values of the Data section that the shell holds, each read when the section opens. */
export function useDataValues() {
  const [historyDays, setHistoryDays] = useShellValue(historyRetention, dataDefaults.historyDays);
  const [trashDays, setTrashDays] = useShellValue(trashRetention, dataDefaults.trashDays);
  const [maxSizeMb, setMaxSizeMb] = useShellValue(maxContentSize, dataDefaults.maxSizeMb);
  return { historyDays, setHistoryDays, trashDays, setTrashDays, maxSizeMb, setMaxSizeMb };
}
