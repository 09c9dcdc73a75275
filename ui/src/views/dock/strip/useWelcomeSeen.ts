import { useEffect, useState } from "react";

import { storageKeys } from "../../../storage/keys";
import { readStored, writeStored } from "../../../storage/local";

/** False until the history first holds an item; then stored, and true for good. */
export function useWelcomeSeen(historyHasItems: boolean): boolean {
  const [seen, setSeen] = useState(() => readStored(storageKeys.welcomeSeen) === "1");
  useEffect(() => {
    if (seen || !historyHasItems) return;
    writeStored(storageKeys.welcomeSeen, "1");
    setSeen(true);
  }, [seen, historyHasItems]);
  return seen;
}
