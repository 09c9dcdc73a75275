import type { NotifyAction, NotifyKind, NotifyPayload } from "../../notify/notify";

// A "quorbin:notify" request can come from any window's page, so the host takes from it only
// what it can show as text, and an action button only for the commands the pages really send:
// restoring items that a toast reports as moved to the trash.

const ITEM_ID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/;

function isItemId(value: unknown): boolean {
  return typeof value === "string" && ITEM_ID.test(value);
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function hasOnlyKey(args: Record<string, unknown>, key: string): boolean {
  const keys = Object.keys(args);
  return keys.length === 1 && keys[0] === key;
}

// Each permitted command with the one argument shape it may carry.
const permittedArgs: Readonly<Record<string, (args: Record<string, unknown>) => boolean>> = {
  restore_item: (args) => hasOnlyKey(args, "id") && isItemId(args.id),
  restore_many_items: (args) =>
    hasOnlyKey(args, "ids") && Array.isArray(args.ids) && args.ids.length > 0 && args.ids.every(isItemId),
};

/** The action when its command and arguments are among those permitted; otherwise none, with a warning. */
export function permittedAction(action: unknown): NotifyAction | undefined {
  if (action === undefined || action === null) return undefined;
  if (isRecord(action) && typeof action.label === "string" && typeof action.command === "string") {
    const args = action.args ?? {};
    const check = Object.hasOwn(permittedArgs, action.command) ? permittedArgs[action.command] : undefined;
    if (check && isRecord(args) && check(args)) {
      // The success toast is sent as a request of its own and read again when it arrives.
      const successNotify = action.successNotify as NotifyPayload | undefined;
      return { label: action.label, command: action.command, args, ...(successNotify === undefined ? {} : { successNotify }) };
    }
  }
  console.warn("notify action refused", isRecord(action) ? action.command : action);
  return undefined;
}

/**
 * The toast a request asks for, or none when it has no text title. A kind the host does not know
 * is kept: it shows the copy pictogram.
 */
export function readRequest(payload: unknown): NotifyPayload | undefined {
  if (!isRecord(payload) || typeof payload.kind !== "string" || typeof payload.title !== "string") return undefined;
  const subtitle = typeof payload.subtitle === "string" ? payload.subtitle : undefined;
  const action = permittedAction(payload.action);
  return {
    kind: payload.kind as NotifyKind,
    title: payload.title,
    ...(subtitle === undefined ? {} : { subtitle }),
    ...(action === undefined ? {} : { action }),
  };
}
