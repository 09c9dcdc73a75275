import { useEffect, useState } from "react";

import { useLangStore } from "../../i18n/langStore";
import type { ItemSummary } from "../../items/types";
import { failureText } from "../../util/failureText";
import { loadFloatingItem } from "./loadFloatingItem";

export interface FloatingItem {
  item: ItemSummary | null;
  text: string;
  image: string | null;
  error: string | null;
}

const loading: FloatingItem = { item: null, text: "", image: null, error: null };

/** The item of the card, loaded once per id; a change of id or the view going away drops the load. */
export function useFloatingItem(id: string): FloatingItem {
  const [state, setState] = useState<FloatingItem & { id: string }>({ ...loading, id });

  useEffect(() => {
    let current = true;
    setState({ ...loading, id });
    const update = (change: Partial<FloatingItem>) => setState((previous) => ({ ...previous, ...change }));
    void loadFloatingItem(
      id,
      { found: (item) => update({ item }), text: (text) => update({ text }), image: (image) => update({ image }) },
      () => current,
    ).then((outcome) => {
      if (!current) return;
      // In the language of the moment the load ends.
      const { t } = useLangStore.getState();
      if (outcome.kind === "notFound") update({ error: t("float.notFound") });
      if (outcome.kind === "failed") update({ error: (outcome.failure != null && failureText(outcome.failure)) || t("float.failed") });
    });
    return () => {
      current = false;
    };
  }, [id]);

  return state.id === id ? state : loading;
}
