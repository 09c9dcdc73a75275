import { defaultFilterOrder, isChipId, type ChipId } from "./chipDefinitions";

/**
 * Any stored or received value as an order of all 13 chips: the known ids it lists, first
 * occurrence each, and every missing chip put back after its nearest predecessor in the default
 * order that is already placed (or at the front).
 */
export function normalizeFilterOrder(value: unknown): ChipId[] {
  if (!Array.isArray(value)) return [...defaultFilterOrder];
  const order: ChipId[] = [];
  for (const element of value) if (isChipId(element) && !order.includes(element)) order.push(element);
  defaultFilterOrder.forEach((id, index) => {
    if (order.includes(id)) return;
    const before = defaultFilterOrder
      .slice(0, index)
      .reverse()
      .find((earlier) => order.includes(earlier));
    order.splice(before === undefined ? 0 : order.indexOf(before) + 1, 0, id);
  });
  return order;
}
