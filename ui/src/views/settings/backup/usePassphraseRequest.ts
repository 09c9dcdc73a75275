import { useState } from "react";

import type { AskPassphrase } from "./backupFlows";
import type { PassphraseMode } from "./passphraseRules";

export interface PassphraseRequest {
  mode: PassphraseMode;
  context: string;
  answer(passphrase: string | null): void;
}

/** The open passphrase request, if any, and the function that opens one and waits for its answer. */
export function usePassphraseRequest(): [PassphraseRequest | null, AskPassphrase] {
  const [request, setRequest] = useState<PassphraseRequest | null>(null);
  const ask: AskPassphrase = (mode, context) =>
    new Promise((resolve) => {
      setRequest({
        mode,
        context,
        answer(passphrase) {
          setRequest(null);
          resolve(passphrase);
        },
      });
    });
  return [request, ask];
}
