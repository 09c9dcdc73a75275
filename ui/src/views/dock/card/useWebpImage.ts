import { useEffect, useState } from "react";

import { invoke } from "../../../bridge/ipc";
import { webpDataUrl } from "../../../items/thumbnails";

/**
 * The image a command returns as base64 WebP for the item, read once per id (and per `key`);
 * null until it arrives and for good when the command gives nothing or fails. A result that
 * arrives after the card moved on is dropped.
 */
export function useWebpImage(command: string | null, id: string, failureLog: string, key?: string | null): string | null {
  const [source, setSource] = useState<string | null>(null);
  useEffect(() => {
    setSource(null);
    if (!command) return;
    let current = true;
    invoke<string | null>(command, { id }).then(
      (data) => {
        if (current && typeof data === "string" && data !== "") setSource(webpDataUrl(data));
      },
      (error: unknown) => {
        if (current) console.warn(failureLog, id, error);
      },
    );
    return () => {
      current = false;
    };
  }, [command, id, failureLog, key]);
  return source;
}
