import type { LucideIcon } from "lucide-react";
import { memo, type MouseEvent } from "react";

import { Highlight } from "../../../chips/Highlight";
import { categoryOf } from "../../../classify/categoryCache";
import { lookColor, typeLook } from "../../../classify/looks";
import { useLangStore } from "../../../i18n/langStore";
import { sizeText } from "../../../items/sizeText";
import type { ItemSummary } from "../../../items/types";
import { useSettingsStore } from "../../../theme/settingsStore";
import { CardBody } from "./CardBody";
import { CardButtons, useForwardedCallbacks, type CardButtonCallbacks } from "./CardButtons";
import { cardFrame } from "./cardFrame";
import { relativeTime } from "./cardTexts";

export const CARD_WIDTH = 210;
export const COMPACT_CARD_WIDTH = 140;

export interface ItemCardProps extends CardButtonCallbacks {
  item: ItemSummary;
  index: number;
  selected: boolean;
  compact?: boolean;
  /** A tick of the dock's clock: a new one draws the card again, so that its age is current. */
  clock?: number;
  search?: string;
  queueNumber?: number | null;
  isTrash?: boolean;
  onSelect(modifiers: { ctrlKey: boolean; metaKey: boolean }): void;
  onContextMenu(event: MouseEvent, item: ItemSummary): void;
}

interface CardHeaderProps {
  label: string;
  color: string;
  Icon: LucideIcon;
  age: string;
  queued: boolean;
}

/** The kind's label, icon and age; its own component so that a search keystroke leaves it alone. */
const CardHeader = memo(function CardHeader({ label, color, Icon, age, queued }: CardHeaderProps) {
  return (
    <header
      // Room for the queue badge, which would cover the label.
      className={`flex items-center gap-1.5 py-1.5 pr-2.5 ${queued ? "pl-7" : "pl-2.5"}`}
      style={{ background: `linear-gradient(to bottom, ${color}33, ${color}10)` }}
    >
      <span className="min-w-0 flex-1 truncate text-[10px] font-bold uppercase tracking-wide" style={{ color }}>
        {label}
      </span>
      <Icon size={11} style={{ color }} aria-hidden />
      <span className="card-age text-[10px] text-white/55">{age}</span>
    </header>
  );
});

function ItemCardView({ item, index, selected, compact = false, search = "", queueNumber = null, isTrash = false, onSelect, onContextMenu, ...callbacks }: ItemCardProps) {
  const t = useLangStore((state) => state.t);
  const resolved = useSettingsStore((state) => state.resolved);
  const category = categoryOf(item);
  const look = typeLook(category);
  const color = lookColor(look, resolved);
  const Icon = look.icon;
  const frame = cardFrame({ pinned: item.isPinned, queued: queueNumber !== null, selected });
  const label = look.labelKey ? t(look.labelKey) : look.label;
  const forwarded = useForwardedCallbacks(callbacks);

  return (
    <div
      data-idx={index}
      data-selected={selected ? "1" : undefined}
      className={`item-card group relative flex h-full flex-col overflow-hidden rounded-xl border ${frame.plain ? "item-card-plain" : ""} ${
        isTrash ? "opacity-60 hover:opacity-90" : ""
      }`}
      style={{
        width: compact ? COMPACT_CARD_WIDTH : CARD_WIDTH,
        borderColor: frame.borderColor,
        boxShadow: frame.ring,
        background: frame.raised ? "var(--card-bg-hover)" : "var(--card-bg)",
      }}
      onClick={(event) => onSelect({ ctrlKey: event.ctrlKey, metaKey: event.metaKey })}
      onContextMenu={(event) => {
        event.preventDefault();
        event.stopPropagation();
        onContextMenu(event, item);
      }}
    >
      <CardHeader label={label} color={color} Icon={Icon} age={relativeTime(item.createdAt, Date.now(), t("card.time.now"))} queued={queueNumber !== null} />
      <div className="min-h-0 flex-1 overflow-hidden px-2.5 py-2">
        <CardBody item={item} category={category} color={color} search={search} compact={compact} />
      </div>
      <footer className="flex items-center justify-between gap-2 border-t border-white/[0.06] px-2.5 py-1 text-[10px] text-white/40">
        <span className="min-w-0 truncate">{item.sourceApp ? <Highlight text={item.sourceApp} query={search} /> : "—"}</span>
        <span className="shrink-0">{sizeText(item.byteSize)}</span>
      </footer>
      {queueNumber !== null && (
        <span
          className="absolute left-1 top-1 z-10 flex h-5 w-5 items-center justify-center rounded-full bg-accent text-[10px] font-bold text-[#ffffff]"
          aria-label={t("a11y.queuePosition", { n: queueNumber })}
          role="img"
        >
          {queueNumber}
        </span>
      )}
      <CardButtons item={item} category={look.category} isTrash={isTrash} callbacks={forwarded} />
    </div>
  );
}

const drawnFields = ["id", "contentType", "textPreview", "isPinned", "byteSize", "sourceApp", "createdAt", "thumbnailPath"] as const;
const previewFields = ["title", "description", "imagePath", "siteName", "fetchedAt", "failed"] as const;

function sameItem(a: ItemSummary, b: ItemSummary): boolean {
  return drawnFields.every((field) => a[field] === b[field]) && previewFields.every((field) => a.linkPreview[field] === b.linkPreview[field]);
}

/** Drawn again only when what it shows changed; the callbacks are not compared. */
export function sameCard(a: ItemCardProps, b: ItemCardProps): boolean {
  return (
    a.index === b.index &&
    a.selected === b.selected &&
    a.compact === b.compact &&
    a.clock === b.clock &&
    a.search === b.search &&
    (a.queueNumber ?? null) === (b.queueNumber ?? null) &&
    a.isTrash === b.isTrash &&
    sameItem(a.item, b.item)
  );
}

export const ItemCard = memo(ItemCardView, sameCard);
