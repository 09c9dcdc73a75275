export const scopeIds = ["settings", "shortcuts", "history", "pinned", "trash", "accounts", "cards"] as const;

export type ScopeId = (typeof scopeIds)[number];

/** What a backup holds: one switch per scope. */
export type BackupScope = Record<ScopeId, boolean>;

export const initialScope: BackupScope = {
  settings: true,
  shortcuts: true,
  history: true,
  pinned: true,
  trash: false,
  accounts: false,
  cards: false,
};

/** The scopes whose contents are encrypted under a passphrase, in the order they are named. */
export const sensitiveScopes: readonly ScopeId[] = ["accounts", "cards"];

export function scopeLabelKey(scope: ScopeId): string {
  return `backup.scope.${scope}`;
}

export function anyScopeOn(scope: BackupScope): boolean {
  return scopeIds.some((id) => scope[id]);
}

export function sensitiveScopesOn(scope: BackupScope): ScopeId[] {
  return sensitiveScopes.filter((id) => scope[id]);
}
