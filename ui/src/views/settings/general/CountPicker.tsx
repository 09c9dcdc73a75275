import { useSettingsStore } from "../../../theme/settingsStore";
import { useRowLabelId } from "../controls/rowLabel";

const counts = [1, 2, 3, 4, 5];

export function CountPicker() {
  const labelId = useRowLabelId();
  const maxCount = useSettingsStore((state) => state.notificationMaxCount);
  return (
    <div role="group" aria-labelledby={labelId} className="flex gap-1.5">
      {counts.map((count) => {
        const current = count === maxCount;
        return (
          <button
            key={count}
            type="button"
            aria-pressed={current}
            className={`h-9 w-9 rounded-lg border text-[13px] ${current ? "settings-accent-fill border-transparent" : "border-white/10 bg-white/[0.04] hover:bg-white/[0.06]"}`}
            onClick={() => void useSettingsStore.getState().setNotificationMaxCount(count)}
          >
            {count}
          </button>
        );
      })}
    </div>
  );
}
