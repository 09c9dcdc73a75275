/** The name the save dialog suggests: the UTC date of `now`. */
export function suggestedBackupName(now: Date): string {
  return `quorbin-backup-${now.toISOString().slice(0, 10)}.json`;
}

/** The last part of a path, after its last "\" or "/". */
export function fileNameOf(path: string): string {
  return path.slice(Math.max(path.lastIndexOf("\\"), path.lastIndexOf("/")) + 1);
}
