import { useEffect, useState } from "react";

import { loadThumbnail } from "../../items/thumbnails";

/** A row's 24 px picture; the plain box stands in until it comes, and for good without one. */
export function RowThumbnail({ id }: { id: string }) {
  const [source, setSource] = useState<{ id: string; url: string } | null>(null);

  useEffect(() => {
    let live = true;
    loadThumbnail(id).then(
      (url) => {
        if (live && url) setSource({ id, url });
      },
      () => {
        // The placeholder stays; the row works without its picture.
      },
    );
    return () => {
      live = false;
    };
  }, [id]);

  if (source?.id !== id) return <span data-qp-thumb="placeholder" className="h-6 w-6 shrink-0 rounded bg-[var(--card-bg)]" />;
  return <img src={source.url} alt="" draggable={false} className="h-6 w-6 shrink-0 rounded object-cover" />;
}
