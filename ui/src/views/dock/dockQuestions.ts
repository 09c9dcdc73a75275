// The dock's three confirmations are independent: a tray request for one may arrive while another
// is open, and neither may drop the other's pending answer (a purge's ids and callback above all).

export type Confirmation = { kind: "clearHistory" } | { kind: "emptyTrash" } | { kind: "purgeMany"; ids: string[]; onConfirm(ids: string[]): void };

export type ConfirmationKind = Confirmation["kind"];

/**
 * The confirmations waiting for an answer, at most one of each kind, in the order they were
 * opened: the first is the one shown, the next shows once it closes.
 */
export type PendingConfirmations = readonly Confirmation[];

/** Opens `question` behind those already pending; one of its kind already pending stays as it is. */
export function ask(pending: PendingConfirmations, question: Confirmation): PendingConfirmations {
  return pending.some((open) => open.kind === question.kind) ? pending : [...pending, question];
}

/** Closes the confirmation of `kind`, answered or cancelled, forgetting what it carried. */
export function answered(pending: PendingConfirmations, kind: ConfirmationKind): PendingConfirmations {
  return pending.filter((open) => open.kind !== kind);
}
