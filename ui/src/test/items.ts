import type { ContentType, ItemSummary } from "../items/types";

/** A summary with the given id, type and preview, the rest plain. */
export function summary(overrides: Partial<ItemSummary> & { contentType?: ContentType } = {}): ItemSummary {
  return {
    id: "0f8fad5b-d9cb-469f-a165-70867728950e",
    contentType: "plainText",
    textPreview: null,
    sourceApp: null,
    createdAt: "2025-03-01T10:00:00Z",
    isPinned: false,
    byteSize: 0,
    thumbnailPath: null,
    linkPreview: { title: null, description: null, imagePath: null, siteName: null, fetchedAt: null, failed: false },
    ...overrides,
  };
}
