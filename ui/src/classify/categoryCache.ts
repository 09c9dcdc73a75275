import type { ItemSummary } from "../items/types";
import { classifyItem } from "./classifyItem";
import type { ItemCategory } from "./types";

// An item's text never changes while it exists, so its category is computed once per page; an
// item that is deleted, restored or purged is forgotten and judged again if it returns.
const remembered = new Map<string, ItemCategory>();

export function categoryOf(item: ItemSummary): ItemCategory {
  let category = remembered.get(item.id);
  if (!category) {
    category = classifyItem(item);
    remembered.set(item.id, category);
  }
  return category;
}

export function forgetCategory(id: string): void {
  remembered.delete(id);
}
