import { useLangStore } from "../../i18n/langStore";
import { useItemsStore } from "../../items/itemsStore";
import { notify } from "../../notify/notify";
import { ConfirmDialog } from "../../widgets/ConfirmDialog";

export type Confirmation = { kind: "clearHistory" } | { kind: "emptyTrash" } | { kind: "purgeMany"; ids: string[]; onConfirm(ids: string[]): void };

/** The dock's three questions; at most one is open. */
export function DockConfirmation({ confirmation, onClose }: { confirmation: Confirmation; onClose(): void }) {
  const t = useLangStore((state) => state.t);
  const tn = useLangStore((state) => state.tn);
  const common = { cancelLabel: t("ctx.clearSelection.cancel"), destructive: true, onCancel: onClose };
  switch (confirmation.kind) {
    case "clearHistory":
      return (
        <ConfirmDialog
          {...common}
          title={t("clearHistory.confirm.title")}
          message={t("clearHistory.confirm")}
          confirmLabel={t("clearHistory.action")}
          onConfirm={() => {
            onClose();
            useItemsStore
              .getState()
              .clear()
              .then(
                () => void notify({ kind: "clearHistory", title: t("notify.clearHistory") }),
                (error: unknown) => console.error("clear history failed", error),
              );
          }}
        />
      );
    case "emptyTrash":
      return (
        <ConfirmDialog
          {...common}
          title={t("trash.empty.confirm.title")}
          message={t("trash.empty.confirm")}
          confirmLabel={t("trash.empty")}
          onConfirm={() => {
            onClose();
            useItemsStore
              .getState()
              .emptyTrash()
              .then(
                () => void notify({ kind: "emptyTrash", title: t("notify.emptyTrash") }),
                (error: unknown) => console.error("empty trash failed", error),
              );
          }}
        />
      );
    case "purgeMany":
      return (
        <ConfirmDialog
          {...common}
          title={t("purgeMany.confirm.title")}
          message={tn("purgeMany.confirm", confirmation.ids.length)}
          confirmLabel={t("purgeMany.action")}
          onConfirm={() => {
            onClose();
            confirmation.onConfirm(confirmation.ids);
          }}
        />
      );
  }
}
