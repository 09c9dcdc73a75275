import { categoryOf } from "../classify/categoryCache";
import type { ItemSummary } from "../items/types";
import type { ChipId } from "./chipDefinitions";

/** "all" keeps everything; the trash chip shows the trash list instead, so it keeps nothing here. */
export function matchesChip(chip: ChipId | "all", item: ItemSummary): boolean {
  if (chip === "all") return true;
  if (chip === "pinned") return item.isPinned;
  if (chip === "trash") return false;
  return categoryOf(item).kind === chip;
}
