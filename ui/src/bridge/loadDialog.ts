// The dialogs' module is fetched on first use only; later calls get the same module.
export function loadDialog(): Promise<typeof import("./dialog")> {
  return import("./dialog");
}
