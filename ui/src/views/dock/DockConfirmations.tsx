import { useLangStore } from "../../i18n/langStore";
import { useItemsStore } from "../../items/itemsStore";
import { notify, type NotifyKind } from "../../notify/notify";
import { ConfirmDialog } from "../../widgets/ConfirmDialog";
import type { Confirmation } from "./dockQuestions";

interface StoreQuestion {
  titleKey: string;
  messageKey: string;
  confirmKey: string;
  run(): Promise<void>;
  /** Sent once the store operation succeeded. */
  toast: { kind: NotifyKind; titleKey: string };
  failureLog: string;
}

const storeQuestions: Readonly<Record<"clearHistory" | "emptyTrash", StoreQuestion>> = {
  clearHistory: {
    titleKey: "clearHistory.confirm.title",
    messageKey: "clearHistory.confirm",
    confirmKey: "clearHistory.action",
    run: () => useItemsStore.getState().clear(),
    toast: { kind: "clearHistory", titleKey: "notify.clearHistory" },
    failureLog: "clear history failed",
  },
  emptyTrash: {
    titleKey: "trash.empty.confirm.title",
    messageKey: "trash.empty.confirm",
    confirmKey: "trash.empty",
    run: () => useItemsStore.getState().emptyTrash(),
    toast: { kind: "emptyTrash", titleKey: "notify.emptyTrash" },
    failureLog: "empty trash failed",
  },
};

/** One of the dock's three questions; the view shows the first of those pending. */
export function DockConfirmation({ confirmation, onClose }: { confirmation: Confirmation; onClose(): void }) {
  const t = useLangStore((state) => state.t);
  const tn = useLangStore((state) => state.tn);
  const common = { cancelLabel: t("ctx.clearSelection.cancel"), destructive: true, onCancel: onClose };
  if (confirmation.kind === "purgeMany")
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
  const question = storeQuestions[confirmation.kind];
  return (
    <ConfirmDialog
      {...common}
      title={t(question.titleKey)}
      message={t(question.messageKey)}
      confirmLabel={t(question.confirmKey)}
      onConfirm={() => {
        onClose();
        question.run().then(
          () => void notify({ kind: question.toast.kind, title: t(question.toast.titleKey) }),
          (error: unknown) => console.error(question.failureLog, error),
        );
      }}
    />
  );
}
