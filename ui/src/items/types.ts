// The records of the history as the shell sends them to the page.

export type ContentType =
  | "plainText"
  | "richText"
  | "html"
  | "image"
  | "url"
  | "fileUrl"
  | "color"
  | "email"
  | "credential"
  | "card"
  | "unknown";

export interface LinkPreview {
  title: string | null;
  description: string | null;
  imagePath: string | null;
  siteName: string | null;
  /** Null until a fetch has finished. */
  fetchedAt: string | null;
  failed: boolean;
}

export interface ItemSummary {
  id: string;
  contentType: ContentType;
  textPreview: string | null;
  sourceApp: string | null;
  /** UTC, RFC 3339, ending in Z. */
  createdAt: string;
  isPinned: boolean;
  byteSize: number;
  thumbnailPath: string | null;
  linkPreview: LinkPreview;
}

/** "clipboard-updated": `inserted` with the new item's id for a new capture. */
export interface ClipboardUpdatedPayload {
  inserted: boolean;
  id?: string;
}

export interface LinkPreviewUpdatedPayload {
  id: string;
}
