import { create } from "zustand";

import { storageKeys } from "../storage/keys";
import { readStored, writeStored } from "../storage/local";
import { announce } from "../sync/bestEffort";
import { listenerSlot } from "../sync/listeners";
import { pageEvents } from "../sync/pageEvents";
import type { Values } from "./fill";
import { translate, translatePlural } from "./lookup";

export type Translate = (key: string, values?: Values) => string;
export type TranslatePlural = (key: string, count: number, values?: Values) => string;

export interface LangStore {
  /** The language code; a stored code without a dictionary stays in use and reads English. */
  lang: string;
  t: Translate;
  tn: TranslatePlural;
  setLang(code: string): Promise<void>;
  hydrate(): void;
}

// New functions for every language, so that a view that selects `t` is drawn again.
function speaking(lang: string): Pick<LangStore, "lang" | "t" | "tn"> {
  return {
    lang,
    t: (key, values) => translate(lang, key, values),
    tn: (key, count, values) => translatePlural(lang, key, count, values),
  };
}

function storedLang(): string {
  return readStored(storageKeys.lang) ?? "en";
}

export const useLangStore = create<LangStore>()((set) => {
  const attachListener = listenerSlot(pageEvents.langChanged, ({ payload }) => {
    if (typeof payload !== "string") return;
    writeStored(storageKeys.lang, payload);
    set(speaking(payload));
  });
  return {
    ...speaking(storedLang()),
    async setLang(code) {
      writeStored(storageKeys.lang, code);
      set(speaking(code));
      await announce(pageEvents.langChanged, code, "i18n lang emit failed");
    },
    hydrate() {
      set(speaking(storedLang()));
      attachListener();
    },
  };
});
