/** Starts `work` without waiting; a failure, thrown at once or later, is written to the console as `what`. */
export function consoleOnFailure(what: string, work: () => Promise<unknown>): void {
  Promise.resolve()
    .then(work)
    .catch((failure: unknown) => console.error(what, failure));
}
