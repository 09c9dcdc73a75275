import { useLangStore } from "../i18n/langStore";
import type { ItemSummary } from "../items/types";
import { notify } from "../notify/notify";
import { SaveAccountDialog } from "./SaveAccountDialog";
import { SaveCardDialog } from "./SaveCardDialog";

/** The save dialog asked for by a menu row or a key; at most one is open. */
export type SaveRequest = { kind: "account"; loginItem: ItemSummary; passwordItem: ItemSummary } | { kind: "card"; items: ItemSummary[] };

export interface SaveDialogsProps {
  request: SaveRequest | null;
  onClose(): void;
  /** After a save: the opener closes the dialog and empties the queue; the toast is sent here. */
  onSaved(): void;
}

export function SaveDialogs({ request, onClose, onSaved }: SaveDialogsProps) {
  const t = useLangStore((state) => state.t);
  if (!request) return null;
  if (request.kind === "account") {
    return (
      <SaveAccountDialog
        loginItem={request.loginItem}
        passwordItem={request.passwordItem}
        onClose={onClose}
        onSaved={(login) => {
          onSaved();
          void notify({ kind: "saveAccount", title: t("notify.saveAccount"), subtitle: login });
        }}
      />
    );
  }
  return (
    <SaveCardDialog
      items={request.items}
      onClose={onClose}
      onSaved={(label) => {
        onSaved();
        void notify({ kind: "saveCard", title: t("notify.saveCard"), subtitle: label });
      }}
    />
  );
}
