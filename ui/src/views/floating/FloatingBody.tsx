import { useLangStore } from "../../i18n/langStore";
import type { ItemCategory } from "../../classify/types";
import type { ItemSummary } from "../../items/types";
import { LinkPreviewBody } from "./LinkPreviewBody";
import { TextBlock } from "./TextBlock";

export interface FloatingBodyProps {
  item: ItemSummary;
  category: ItemCategory;
  text: string;
  image: string | null;
  color: string;
}

function ImageBody({ image }: { image: string | null }) {
  const t = useLangStore((s) => s.t);
  if (image === null) {
    return <p className="flex h-full items-center justify-center text-xs text-[var(--fg-faint)]">{t("float.loadingImage")}</p>;
  }
  return <img src={image} alt="" draggable={false} className="h-full w-full object-contain" />;
}

function ColorBody({ value, item }: { value: string; item: ItemSummary }) {
  return (
    <div className="flex h-full flex-col">
      <div className="min-h-0 flex-1" style={{ background: value }} data-swatch={value} />
      <div className="truncate border-t border-[var(--card-border)] bg-[var(--card-bg)] px-3 py-1.5 text-center font-mono text-sm">
        {item.textPreview ?? value}
      </div>
    </div>
  );
}

export function FloatingBody({ item, category, text, image, color }: FloatingBodyProps) {
  switch (category.kind) {
    case "image":
      return <ImageBody image={image} />;
    case "color":
      return <ColorBody value={category.value} item={item} />;
    case "url":
      return <LinkPreviewBody item={item} text={text} color={color} />;
    default:
      return <TextBlock text={text} item={item} />;
  }
}
