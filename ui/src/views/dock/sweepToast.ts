import type { Translate, TranslatePlural } from "../../i18n/langStore";
import type { NotifyPayload } from "../../notify/notify";

const UNDO_LIMIT = 5000;

function count(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) && value > 0 ? value : 0;
}

/** The toast for a "clipboard-swept" payload, or none when nothing was swept. */
export function sweepToast(payload: unknown, t: Translate, tn: TranslatePlural): NotifyPayload | null {
  const fields = typeof payload === "object" && payload !== null ? (payload as Record<string, unknown>) : {};
  const history = count(fields.historySwept);
  const trash = count(fields.trashSwept);
  if (history === 0 && trash === 0) return null;
  const ids = Array.isArray(fields.historyUndoIds) ? fields.historyUndoIds.filter((id): id is string => typeof id === "string") : [];
  const title =
    history > 0 && trash > 0
      ? t("notify.swept.both", { history, trash })
      : history > 0
        ? tn("notify.swept.history", history)
        : tn("notify.swept.trash", trash);
  return {
    kind: history > 0 ? "delete" : "purge",
    title,
    ...(history > UNDO_LIMIT ? { subtitle: t("notify.swept.undoUnavailable") } : {}),
    ...(ids.length > 0
      ? {
          action: {
            label: t("notify.swept.undo"),
            command: "restore_many_items",
            args: { ids },
            successNotify: { kind: "restore", title: tn("notify.swept.undone", ids.length) },
          },
        }
      : {}),
  };
}
