import { useLangStore } from "../i18n/langStore";

/** A vault face until its details arrive, and for good when they never do. */
export function FaceLoading() {
  const t = useLangStore((state) => state.t);
  return <div className="face-note text-[10px]">{t("card.loading")}</div>;
}
