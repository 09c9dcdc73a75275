import { Highlight } from "../../../chips/Highlight";
import { useLangStore } from "../../../i18n/langStore";
import type { ItemSummary } from "../../../items/types";
import { useSettingsStore } from "../../../theme/settingsStore";
import { useWebpImage } from "./useWebpImage";

const clamp = (lines: number) => ({ WebkitLineClamp: lines, display: "-webkit-box", WebkitBoxOrient: "vertical" as const, overflow: "hidden" });

export function LinkPreviewBody({ item, color, search }: { item: ItemSummary; color: string; search: string }) {
  const t = useLangStore((state) => state.t);
  const previewsOn = useSettingsStore((state) => state.linkPreviewsEnabled);
  const { title, description, imagePath, siteName, fetchedAt, failed } = item.linkPreview;
  const image = useWebpImage(imagePath ? "get_link_thumb" : null, item.id, "get_link_thumb failed", imagePath);
  const loading = previewsOn && !fetchedAt && !failed;
  const hasPreview = previewsOn && Boolean(title || description || imagePath);

  if (loading)
    return (
      <div className="flex animate-pulse flex-col gap-1.5" data-testid="link-loading">
        <div className="h-16 rounded-md bg-white/[0.06]" />
        <div className="h-1.5 w-3/4 rounded bg-white/[0.06]" />
        <div className="h-1.5 w-1/2 rounded bg-white/[0.06]" />
        <div className="h-1.5 w-2/3 rounded bg-white/[0.06]" />
        <span className="text-[9px] text-white/40">{t("link.loading")}</span>
      </div>
    );
  if (hasPreview)
    return (
      <div className="flex flex-col gap-1">
        {image && <img src={image} alt="" draggable={false} className="h-16 w-full rounded-md border border-white/10 object-cover" />}
        {siteName && (
          <span className="truncate text-[9px] font-bold uppercase" style={{ color }}>
            <Highlight text={siteName} query={search} />
          </span>
        )}
        {title && (
          <span className="text-[11px] font-semibold text-white/85" style={clamp(2)}>
            <Highlight text={title} query={search} />
          </span>
        )}
        {description && (
          <span className="text-[10px]" style={{ ...clamp(2), color: "var(--fg-dim)" }}>
            <Highlight text={description} query={search} />
          </span>
        )}
      </div>
    );
  return (
    <div className="flex items-start gap-1.5">
      <span className="mt-1 h-1.5 w-1.5 shrink-0 rounded-full" style={{ background: color }} />
      <span className="break-all text-[11px] text-white/85" style={clamp(6)}>
        <Highlight text={item.textPreview ?? ""} query={search} />
      </span>
    </div>
  );
}
