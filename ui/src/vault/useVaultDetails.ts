import { useEffect, useState } from "react";

import { invoke } from "../bridge/ipc";

/**
 * The non-secret details of the account or card `id`, read when the face is created and when the
 * id changes; null until they arrive, and for good when the read fails or finds nothing.
 */
export function useVaultDetails<T>(command: "get_card" | "get_credential", id: string): T | null {
  const [details, setDetails] = useState<{ id: string; value: T } | null>(null);
  useEffect(() => {
    let current = true;
    invoke<T | null>(command, { id }).then(
      (value) => {
        if (current && value) setDetails({ id, value });
      },
      () => {
        // The face keeps showing "loading…".
      },
    );
    return () => {
      current = false;
    };
  }, [command, id]);
  return details?.id === id ? details.value : null;
}
