// The file item's actions: each sends its toast on success and its failure toast on failure, and
// passes the failure on, so that a card button shows its red copy mark.
import { invoke } from "../bridge/ipc";
import { useLangStore } from "../i18n/langStore";
import type { ItemSummary } from "../items/types";
import { notify, type NotifyKind } from "../notify/notify";
import { itemLabel } from "./itemLabel";

interface FileCommand {
  command: string;
  kind: NotifyKind;
  doneKey: string;
  failedKey: string;
}

async function runFileCommand({ command, kind, doneKey, failedKey }: FileCommand, item: ItemSummary): Promise<void> {
  const { t } = useLangStore.getState();
  try {
    await invoke(command, { id: item.id });
  } catch (failure) {
    void notify({ kind, title: t(failedKey), subtitle: itemLabel(item) });
    throw failure;
  }
  void notify({ kind, title: t(doneKey), subtitle: itemLabel(item) });
}

export const openFile = (item: ItemSummary) =>
  runFileCommand({ command: "open_file_clip", kind: "openFile", doneKey: "notify.openFile", failedKey: "notify.openFile.failed" }, item);

export const showInFolder = (item: ItemSummary) =>
  runFileCommand(
    { command: "reveal_file_in_folder", kind: "showInFolder", doneKey: "notify.showInFolder", failedKey: "notify.showInFolder.failed" },
    item,
  );

export const copyPath = (item: ItemSummary) =>
  runFileCommand({ command: "copy_file_path_as_text", kind: "copyPath", doneKey: "notify.copyPath", failedKey: "notify.copyPath.failed" }, item);

export const copyFile = (item: ItemSummary) =>
  runFileCommand({ command: "copy_item", kind: "copyFile", doneKey: "notify.copyFile", failedKey: "notify.copyFile.failed" }, item);
