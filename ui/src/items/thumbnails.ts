import { invoke } from "../bridge/ipc";

/** The shell's base64 WebP bytes as an image address. */
export function webpDataUrl(base64: string): string {
  return `data:image/webp;base64,${base64}`;
}

/** The item's thumbnail as an image address, or null when it has none. */
export async function loadThumbnail(id: string): Promise<string | null> {
  const answer = await invoke<string | null>("get_thumbnail", { id });
  return answer === null ? null : webpDataUrl(answer);
}
