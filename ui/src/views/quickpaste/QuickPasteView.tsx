import { motion } from "motion/react";
import { useCallback, useEffect, useMemo, useRef, useState } from "react";

import { useLangStore } from "../../i18n/langStore";
import { useItemsStore } from "../../items/itemsStore";
import type { ItemSummary } from "../../items/types";
import { invokeIgnoringFailure } from "../../sync/bestEffort";
import { pasteFromQuickPaste } from "./pasteFromQuickPaste";
import { CLOSED, OPEN, poses } from "./poses";
import type { KeyEffect } from "./quickPasteKeys";
import { QuickPasteFooter } from "./QuickPasteFooter";
import { QuickPasteRow } from "./QuickPasteRow";
import { clampSelection, quickPasteRows } from "./quickPasteRows";
import { QuickPasteSearch } from "./QuickPasteSearch";
import { useQuickPasteKeys } from "./useQuickPasteKeys";
import { useQuickPasteStart } from "./useQuickPasteStart";

const NUMBERED_ROWS = 9;

export function QuickPasteView() {
  const t = useLangStore((s) => s.t);
  const items = useItemsStore((s) => s.items);
  const [search, setSearch] = useState("");
  const [selected, setSelected] = useState(0);
  // Closed until the shell's first show: the content stays invisible.
  const [shown, setShown] = useState(false);
  // The same, kept at once: a hide request may come before a show's re-render.
  const shownNow = useRef(false);
  const field = useRef<HTMLInputElement>(null);
  const list = useRef<HTMLDivElement>(null);
  const focusFrame = useRef(0);
  // One paste per showing: a second Enter, digit or click before the popup has gone (or while it
  // is hidden and the page still has the keys) would paste again into the same application. Holds
  // the paste under way, or null while the popup takes one.
  const pasted = useRef<object | null>(null);

  const rows = useMemo(() => quickPasteRows(items, search), [items, search]);
  const current = clampSelection(selected, rows.length);

  useEffect(() => {
    if (current !== selected) setSelected(current);
  }, [current, selected]);

  useEffect(() => {
    list.current?.querySelector(`[data-qp-row="${current}"]`)?.scrollIntoView?.({ block: "nearest" });
  }, [current]);

  useEffect(() => () => cancelAnimationFrame(focusFrame.current), []);

  useQuickPasteStart({
    show() {
      pasted.current = null;
      shownNow.current = true;
      setShown(true);
      setSearch("");
      setSelected(0);
      cancelAnimationFrame(focusFrame.current);
      focusFrame.current = requestAnimationFrame(() => field.current?.focus());
    },
    // Content already closed plays no closing animation, so nothing else would end the handshake.
    hide() {
      if (!shownNow.current) return void invokeIgnoringFailure("finalize_quickpaste_hide");
      shownNow.current = false;
      setShown(false);
    },
  });

  const paste = useCallback((item: ItemSummary) => {
    if (pasted.current) return;
    const attempt = {};
    pasted.current = attempt;
    void pasteFromQuickPaste(item.id).then((went) => {
      // A paste that did not happen leaves the popup showing: it takes the next one. A later
      // showing has armed it already, perhaps for a paste of its own.
      if (!went && pasted.current === attempt) pasted.current = null;
    });
  }, []);

  useQuickPasteKeys({ search, selected: current, rowCount: rows.length }, (effect: KeyEffect) => {
    if (effect.kind === "hide") void invokeIgnoringFailure("hide_quickpaste");
    else if (effect.kind === "select") setSelected(effect.index);
    else paste(rows[effect.index]);
  });

  const numbered = search === "";
  return (
    <motion.div
      className="quickpaste-shell flex flex-col"
      data-view="quickpaste"
      data-shown={shown ? "true" : "false"}
      variants={poses}
      initial={false}
      animate={shown ? OPEN : CLOSED}
      onAnimationComplete={(pose) => {
        if (pose === CLOSED) void invokeIgnoringFailure("finalize_quickpaste_hide");
      }}
    >
      <QuickPasteSearch
        field={field}
        search={search}
        onType={(text) => {
          setSearch(text);
          setSelected(0);
        }}
        onClear={() => {
          setSearch("");
          field.current?.focus();
        }}
      />
      <div ref={list} className="min-h-0 flex-1 overflow-y-auto py-1">
        {rows.length === 0 ? (
          <p className="py-6 text-center text-xs text-[var(--fg-dim)]">
            {t(search !== "" ? "quickpaste.empty.search" : "quickpaste.empty.history")}
          </p>
        ) : (
          rows.map((item, index) => (
            <QuickPasteRow
              key={item.id}
              item={item}
              index={index}
              number={numbered && index < NUMBERED_ROWS ? index + 1 : null}
              selected={index === current}
              search={search}
              onPoint={setSelected}
              onPaste={paste}
            />
          ))
        )}
      </div>
      <QuickPasteFooter />
    </motion.div>
  );
}
