import { Ellipsis, LayoutGrid, List, Search, SlidersHorizontal } from "lucide-react";
import { memo, type ReactNode } from "react";

import { isAdvancedFilterActive, type AdvancedFilter } from "../../../chips/advancedFilter";
import { useChipAlignmentStore } from "../../../chips/chipAlignmentStore";
import { useLangStore } from "../../../i18n/langStore";
import { ChipRow, type ActiveChip } from "./ChipRow";
import { ToolButton } from "./ToolButton";

export interface DockToolbarProps {
  active: ActiveChip;
  onChange(chip: ActiveChip): void;
  searchOpen: boolean;
  onSearchToggle(): void;
  compactView: boolean;
  onToggleCompactView(): void;
  advancedFilter: AdvancedFilter;
  filterOpen: boolean;
  onFilterToggle(): void;
  moreOpen: boolean;
  onMoreToggle(): void;
  /** The expiring-inbox bell, between the chips and the filter button. */
  inbox?: ReactNode;
}

function DockToolbarView(props: DockToolbarProps) {
  const t = useLangStore((state) => state.t);
  const alignment = useChipAlignmentStore((state) => state.alignment);
  const filterActive = isAdvancedFilterActive(props.advancedFilter);
  return (
    <div className="flex h-10 shrink-0 items-center gap-1.5 px-2.5" data-testid="dock-toolbar">
      <ToolButton icon={Search} tip={t("tip.search")} name={t("a11y.search")} shortcutId="window.toggleSearch" accent={props.searchOpen} onClick={props.onSearchToggle} />
      <ToolButton
        icon={props.compactView ? List : LayoutGrid}
        tip={t(props.compactView ? "tip.cardSwitch" : "tip.compactSwitch")}
        name={t("a11y.compactView")}
        shortcutId="window.toggleView"
        accent={props.compactView}
        onClick={props.onToggleCompactView}
      />
      {alignment === "left" && <div className="mx-0.5 h-4 w-px shrink-0 bg-white/10" data-testid="chip-divider" />}
      <ChipRow active={props.active} onChange={props.onChange} />
      {props.inbox}
      <ToolButton
        icon={SlidersHorizontal}
        tip={t("filter.tooltip")}
        name={t("filter.tooltip")}
        shortcutId="window.toggleFilter"
        accent={props.filterOpen || filterActive}
        onClick={props.onFilterToggle}
      >
        {filterActive && <span className="absolute right-1 top-1 h-1.5 w-1.5 rounded-full bg-accent" />}
      </ToolButton>
      <ToolButton icon={Ellipsis} tip={t("menu.more")} name={t("a11y.moreOptions")} shortcutId="window.toggleMore" accent={props.moreOpen} onClick={props.onMoreToggle} />
    </div>
  );
}

/** Drawn again only when one of its props changes, not on every keystroke in the search. */
export const DockToolbar = memo(DockToolbarView);
