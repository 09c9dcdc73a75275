import type { ItemCategory } from "../../../classify/types";
import type { ItemSummary } from "../../../items/types";
import { AccountFace } from "../../../vault/AccountFace";
import { CardFace } from "../../../vault/CardFace";
import { ItemThumbnail } from "./ItemThumbnail";
import { LinkPreviewBody } from "./LinkPreviewBody";
import { ColorBody, PhoneFace, TextBody } from "./TextBodies";

export interface CardBodyProps {
  item: ItemSummary;
  category: ItemCategory;
  color: string;
  search: string;
  compact: boolean;
}

/** The middle of a card, drawn by the item's kind. */
export function CardBody({ item, category, color, search, compact }: CardBodyProps) {
  switch (category.kind) {
    case "image":
      return <ItemThumbnail id={item.id} />;
    case "color":
      return <ColorBody value={category.value} text={item.textPreview} search={search} />;
    case "url":
      return <LinkPreviewBody item={item} color={color} search={search} />;
    case "credential":
      return <AccountFace item={item} search={search} />;
    case "card":
      return <CardFace item={item} compact={compact} />;
    case "phone":
      return <PhoneFace text={item.textPreview ?? ""} search={search} />;
    case "file":
      return <TextBody text={item.textPreview} search={search} lines={7} emptyText={false} />;
    default:
      return <TextBody text={item.textPreview} search={search} lines={9} emptyText />;
  }
}
