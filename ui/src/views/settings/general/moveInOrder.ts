export type Direction = -1 | 1;

/** The list with the entry at `index` swapped with its neighbour; unchanged at either end. */
export function moveInOrder<T>(order: readonly T[], index: number, direction: Direction): T[] {
  const moved = [...order];
  const other = index + direction;
  if (index < 0 || index >= moved.length || other < 0 || other >= moved.length) return moved;
  [moved[index], moved[other]] = [moved[other], moved[index]];
  return moved;
}
