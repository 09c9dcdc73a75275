import { useEffect, useState } from "react";

import { invoke } from "../../bridge/ipc";
import type { ItemSummary } from "../../items/types";
import { webpDataUrl } from "../../items/thumbnails";
import { useLangStore } from "../../i18n/langStore";
import { useSettingsStore } from "../../theme/settingsStore";
import { linkHref } from "./linkHref";
import { TextBlock } from "./TextBlock";

// The preview's picture, for this item and picture only; an answer for an earlier one is dropped.
function useLinkImage(id: string, imagePath: string | null): string | null {
  const [image, setImage] = useState<{ key: string; url: string } | null>(null);
  const key = `${id}\n${imagePath}`;
  useEffect(() => {
    if (imagePath === null) return;
    let live = true;
    invoke<string | null>("get_link_thumb", { id }).then(
      (answer) => {
        if (live && answer !== null) setImage({ key, url: webpDataUrl(answer) });
      },
      () => {
        // The preview goes without its picture.
      },
    );
    return () => {
      live = false;
    };
  }, [id, imagePath, key]);
  return imagePath !== null && image?.key === key ? image.url : null;
}

function Placeholder() {
  const t = useLangStore((s) => s.t);
  return (
    <div className="flex flex-col gap-2 p-3" data-link-loading>
      <div className="h-32 animate-pulse rounded-md bg-[var(--card-bg-hover)]" />
      <div className="h-3 w-1/3 animate-pulse rounded bg-[var(--card-bg-hover)]" />
      <div className="h-4 w-full animate-pulse rounded bg-[var(--card-bg-hover)]" />
      <div className="h-3 w-5/6 animate-pulse rounded bg-[var(--card-bg-hover)]" />
      <p className="text-[10px] text-[var(--fg-faint)]">{t("link.loading")}</p>
    </div>
  );
}

// The text itself: a link only when it is a web address, so an imported "javascript:" text stays inert.
function LinkLine({ text }: { text: string }) {
  const href = linkHref(text);
  const line = "block truncate text-[10px] text-[var(--accent)]";
  if (href === null) return <span className={line}>{text}</span>;
  return (
    <a href={href} target="_blank" rel="noopener noreferrer" className={`${line} hover:underline`}>
      {text}
    </a>
  );
}

export function LinkPreviewBody({ item, text, color }: { item: ItemSummary; text: string; color: string }) {
  const previewsOn = useSettingsStore((s) => s.linkPreviewsEnabled);
  const preview = item.linkPreview;
  const image = useLinkImage(item.id, preview.imagePath);
  if (previewsOn && preview.fetchedAt === null && !preview.failed) return <Placeholder />;
  if (!previewsOn || (preview.title === null && preview.description === null && preview.imagePath === null)) {
    return <TextBlock text={text} item={item} />;
  }
  return (
    <div className="flex flex-col gap-2 p-3">
      {image && (
        <img
          src={image}
          alt=""
          draggable={false}
          className="max-h-40 w-full rounded-md border border-[var(--card-border)] object-cover"
        />
      )}
      {preview.siteName && (
        <span className="truncate text-[10px] font-bold uppercase" style={{ color }}>
          {preview.siteName}
        </span>
      )}
      {preview.title && <span className="text-sm font-semibold">{preview.title}</span>}
      {preview.description && <span className="text-xs text-[var(--fg-dim)]">{preview.description}</span>}
      <LinkLine text={text || (item.textPreview ?? "")} />
    </div>
  );
}
