// The dock's three narrowing steps and the widgets that go with them.
export { chipDefinitions, defaultFilterOrder, type ChipDefinition, type ChipId } from "./chipDefinitions";
export { normalizeFilterOrder } from "./normalizeFilterOrder";
export { useFilterOrderStore, type FilterOrderStore } from "./filterOrderStore";
export { useChipAlignmentStore, type ChipAlignment, type ChipAlignmentStore } from "./chipAlignmentStore";
export { matchesChip } from "./matchesChip";
export {
  emptyAdvancedFilter,
  isAdvancedFilterActive,
  passesAdvancedFilter,
  sourceAppsByCount,
  type AdvancedFilter,
  type DateRange,
} from "./advancedFilter";
export { matchesSearch } from "./matchesSearch";
export { AdvancedFilterPopover, type AdvancedFilterPopoverProps } from "./AdvancedFilterPopover";
export { Highlight } from "./Highlight";
export { Tooltip, type TooltipProps } from "./Tooltip";
