import { useEffect, useState } from "react";

import { disableAutostart, enableAutostart, isAutostartEnabled } from "../../../bridge/app";

export interface Autostart {
  enabled: boolean;
  /** Asks for the state; after a refusal shows the real state, read again. */
  toggle(enabled: boolean): Promise<void>;
  /** Reset's step: off on success, unchanged on failure. */
  disable(): Promise<void>;
}

async function askEnabled(): Promise<boolean> {
  return (await isAutostartEnabled()) === true;
}

export function useAutostart(): Autostart {
  const [enabled, setEnabled] = useState(false);

  useEffect(() => {
    askEnabled().then(setEnabled, (failure: unknown) => console.error("autostart isEnabled failed", failure));
  }, []);

  return {
    enabled,
    async toggle(wanted) {
      try {
        await (wanted ? enableAutostart() : disableAutostart());
        setEnabled(wanted);
      } catch (failure) {
        console.error("autostart toggle failed", failure);
        try {
          setEnabled(await askEnabled());
        } catch {
          setEnabled(!wanted);
        }
      }
    },
    async disable() {
      try {
        await disableAutostart();
        setEnabled(false);
      } catch (failure) {
        console.error("autostart disable failed", failure);
      }
    },
  };
}
