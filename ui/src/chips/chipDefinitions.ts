export type ChipId =
  | "pinned"
  | "text"
  | "number"
  | "phone"
  | "email"
  | "code"
  | "color"
  | "image"
  | "url"
  | "file"
  | "credential"
  | "card"
  | "trash";

export interface ChipDefinition {
  id: ChipId;
  i18nKey: string;
  /** The chip's dot. */
  color: string;
}

export const chipDefinitions: readonly ChipDefinition[] = [
  { id: "pinned", i18nKey: "chip.pinned", color: "#F59E0B" },
  { id: "text", i18nKey: "chip.text", color: "#94A3B8" },
  { id: "number", i18nKey: "chip.number", color: "#6366F1" },
  { id: "phone", i18nKey: "chip.phone", color: "#0EA5E9" },
  { id: "email", i18nKey: "chip.email", color: "#14B8A6" },
  { id: "code", i18nKey: "chip.code", color: "#10B981" },
  { id: "color", i18nKey: "chip.color", color: "#D946EF" },
  { id: "image", i18nKey: "chip.image", color: "#A855F7" },
  { id: "url", i18nKey: "chip.link", color: "#3B82F6" },
  { id: "file", i18nKey: "chip.file", color: "#F97316" },
  { id: "credential", i18nKey: "chip.credential", color: "#EF4444" },
  { id: "card", i18nKey: "chip.card", color: "#6D28D9" },
  { id: "trash", i18nKey: "chip.trash", color: "#475569" },
];

export const defaultFilterOrder: readonly ChipId[] = chipDefinitions.map((chip) => chip.id);

export function isChipId(value: unknown): value is ChipId {
  return defaultFilterOrder.some((id) => id === value);
}
