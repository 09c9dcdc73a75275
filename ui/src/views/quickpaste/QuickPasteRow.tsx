import { Highlight } from "../../chips/Highlight";
import type { ItemSummary } from "../../items/types";
import { RowThumbnail } from "./RowThumbnail";

export interface QuickPasteRowProps {
  item: ItemSummary;
  index: number;
  /** Shown on the first nine rows while the search is empty. */
  number: number | null;
  selected: boolean;
  search: string;
  onPoint(index: number): void;
  onPaste(item: ItemSummary): void;
}

export function QuickPasteRow({ item, index, number, selected, search, onPoint, onPaste }: QuickPasteRowProps) {
  const tone = selected ? "bg-[var(--card-bg-hover)] text-[var(--fg)]" : "text-[var(--fg-dim)] hover:bg-[var(--card-bg)]";
  return (
    <button
      type="button"
      data-qp-row={index}
      aria-current={selected ? "true" : undefined}
      className={`flex w-full items-center gap-[10px] px-3 py-1.5 text-left text-sm ${tone}`}
      onMouseEnter={() => onPoint(index)}
      onClick={() => onPaste(item)}
    >
      <span className="w-4 shrink-0 text-[10px] tabular-nums text-[var(--fg-faint)]">{number ?? ""}</span>
      {item.thumbnailPath !== null && <RowThumbnail id={item.id} />}
      <span className="min-w-0 flex-1 truncate">
        {item.textPreview !== null ? (
          <Highlight text={item.textPreview} query={search} />
        ) : (
          <em className="text-[var(--fg-faint)]">{item.contentType}</em>
        )}
      </span>
    </button>
  );
}
