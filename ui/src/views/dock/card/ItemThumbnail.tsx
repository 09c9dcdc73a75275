import { useLangStore } from "../../../i18n/langStore";
import { useWebpImage } from "./useWebpImage";

/** The image item's thumbnail, with a placeholder until it arrives (and for good without one). */
export function ItemThumbnail({ id }: { id: string }) {
  const t = useLangStore((state) => state.t);
  const source = useWebpImage("get_thumbnail", id, "get_thumbnail failed");
  if (!source)
    return <div className="flex h-full w-full items-center justify-center rounded-md bg-white/[0.04] text-[11px] text-white/40">{t("card.loading")}</div>;
  return <img src={source} alt="" draggable={false} className="h-full w-full rounded-md object-cover" />;
}
