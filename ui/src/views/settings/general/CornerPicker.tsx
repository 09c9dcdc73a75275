import { useLangStore } from "../../../i18n/langStore";
import type { NotificationPosition } from "../../../theme";
import { useSettingsStore } from "../../../theme/settingsStore";

const corners: readonly NotificationPosition[] = ["top-left", "top-right"];

function MiniToast({ current }: { current: boolean }) {
  return (
    <div
      className={`flex w-[100px] items-center gap-1.5 rounded-md border bg-white/[0.06] px-1.5 py-1 ${current ? "border-accent/50" : "border-white/10"}`}
    >
      <span className={`h-2 w-2 shrink-0 rounded-full ${current ? "bg-accent" : "bg-white/15"}`} />
      <span className="flex flex-1 flex-col gap-1">
        <span className="h-0.5 w-full rounded bg-white/15" />
        <span className="h-0.5 w-3/4 rounded bg-white/15" />
      </span>
    </div>
  );
}

/** A picture of a screen whose two top corners choose where toasts appear. */
export function CornerPicker() {
  const t = useLangStore((state) => state.t);
  const position = useSettingsStore((state) => state.notificationPosition);
  const maxCount = useSettingsStore((state) => state.notificationMaxCount);
  return (
    <div role="group" aria-label={t("a11y.cornerPicker")} className="flex flex-col items-center">
      <div className="relative h-[170px] w-[280px] rounded-lg border-2 border-white/10 bg-white/[0.04]">
        {corners.map((corner) => {
          const current = corner === position;
          return (
            <button
              key={corner}
              type="button"
              aria-label={corner}
              aria-pressed={current}
              className={`absolute top-1.5 flex flex-col gap-1 rounded-md p-1 hover:bg-white/[0.06] ${corner === "top-left" ? "left-1.5" : "right-1.5"}`}
              onClick={() => void useSettingsStore.getState().setNotificationPosition(corner)}
            >
              {Array.from({ length: current ? maxCount : 1 }, (_, index) => (
                <MiniToast key={index} current={current} />
              ))}
            </button>
          );
        })}
      </div>
      <div aria-hidden className="h-1 w-12 rounded-b bg-white/15" />
    </div>
  );
}
