import { Check, Copy, Files, FolderOpen, FolderSearch, MonitorUp, Pin, PinOff, RotateCcw, Route, Trash, type LucideIcon } from "lucide-react";
import { memo, useMemo, useRef, type MouseEvent } from "react";

import { createCardActionGuard } from "../../../actions/actionGuard";
import { Tooltip } from "../../../chips/Tooltip";
import type { CategoryKind } from "../../../classify/types";
import { useLangStore } from "../../../i18n/langStore";
import type { ItemSummary } from "../../../items/types";
import { displayCombo } from "../../../shortcuts/combo";
import type { ShortcutId } from "../../../shortcuts/defaults";
import { useShortcutsStore } from "../../../shortcuts/shortcutsStore";
import { useCopyFeedback, type CopyMark } from "./useCopyFeedback";


export interface CardButtonCallbacks {
  onCopy(): Promise<void>;
  /** Pin or unpin; restore in the trash view. */
  onPinToggle(): Promise<void>;
  /** Move to the trash; delete forever in the trash view. */
  onDelete(): Promise<void>;
  onOpenFile(): Promise<void>;
  onRevealInFolder(): Promise<void>;
  onCopyPath(): Promise<void>;
  onCopyFile(): Promise<void>;
  /** Pin to the desktop near the pointer of the click. */
  onPinToDesktop(event: MouseEvent): void;
}

const callbackNames = ["onCopy", "onPinToggle", "onDelete", "onOpenFile", "onRevealInFolder", "onCopyPath", "onCopyFile", "onPinToDesktop"] as const satisfies readonly (keyof CardButtonCallbacks)[];

interface CardButtonsProps {
  item: ItemSummary;
  category: CategoryKind;
  isTrash: boolean;
  callbacks: CardButtonCallbacks;
}

interface ButtonSpec {
  id: string;
  tipKey: string;
  shortcutId: ShortcutId;
  icon: LucideIcon;
  run(event: MouseEvent): void;
  className?: string;
}

function HoverButton({ spec, mark }: { spec: ButtonSpec; mark: CopyMark | null }) {
  const t = useLangStore((state) => state.t);
  const combo = useShortcutsStore((state) => state.shortcuts[spec.shortcutId]);
  const marked = mark?.button === spec.id ? mark : null;
  const Icon = marked && !marked.failed ? Check : spec.icon;
  const label = marked?.failed ? t("tip.copyFailed") : t(spec.tipKey);
  const tone = marked ? (marked.failed ? "bg-red-500/90" : "bg-emerald-500/90") : "bg-black/50 hover:bg-black/70";
  return (
    <Tooltip label={label} shortcut={marked?.failed || !combo ? undefined : displayCombo(combo)}>
      <button
        type="button"
        aria-label={label}
        data-button={spec.id}
        className={`flex h-6 w-6 items-center justify-center rounded-md text-[#ffffffcc] backdrop-blur ${tone} ${spec.className ?? ""}`}
        onClick={(event: MouseEvent) => {
          event.stopPropagation();
          spec.run(event);
        }}
      >
        <Icon size={11} aria-hidden />
      </button>
    </Tooltip>
  );
}

/** The buttons that show while the pointer is over a card (and while a copy mark shows). */
function CardButtonsView({ item, category, isTrash, callbacks }: CardButtonsProps) {
  const { mark, run } = useCopyFeedback();
  const guard = useRef(createCardActionGuard());
  const guarded = (action: () => Promise<void>) => () => void guard.current.run(action);
  const vault = category === "credential" || category === "card";
  const file = category === "file" && !isTrash;

  const specs: ButtonSpec[] = [];
  if (file) {
    specs.push(
      { id: "open-file", tipKey: "tip.openFile", shortcutId: "file.open", icon: FolderOpen, run: guarded(callbacks.onOpenFile) },
      { id: "show-in-folder", tipKey: "tip.showInFolder", shortcutId: "file.showInFolder", icon: FolderSearch, run: guarded(callbacks.onRevealInFolder) },
      { id: "copy-path", tipKey: "tip.copyPath", shortcutId: "file.copyPath", icon: Route, run: () => void run("copy-path", callbacks.onCopyPath) },
      { id: "copy-file", tipKey: "tip.copyFile", shortcutId: "file.copyFile", icon: Files, run: () => void run("copy-file", callbacks.onCopyFile) },
    );
  }
  if (!vault && !file) specs.push({ id: "copy", tipKey: "tip.copy", shortcutId: "card.copy", icon: Copy, run: () => void run("copy", callbacks.onCopy) });
  if (!vault && !file && !isTrash) {
    specs.push({ id: "pin-desktop", tipKey: "tip.pinDesktop", shortcutId: "card.pinDesktop", icon: MonitorUp, run: (event) => callbacks.onPinToDesktop(event) });
  }
  if (isTrash && !file) {
    specs.push({ id: "restore", tipKey: "tip.restore", shortcutId: "trash.restore", icon: RotateCcw, run: guarded(callbacks.onPinToggle), className: "hover:text-emerald-400" });
  } else {
    specs.push({
      id: "pin",
      tipKey: item.isPinned ? "tip.unpin" : "tip.pin",
      shortcutId: "card.pin",
      icon: item.isPinned ? PinOff : Pin,
      run: guarded(callbacks.onPinToggle),
      className: item.isPinned ? "text-amber-400" : "",
    });
  }
  specs.push({
    id: "delete",
    tipKey: isTrash ? "tip.purge" : "tip.delete",
    shortcutId: "card.delete",
    icon: Trash,
    // Outside the guard.
    run: () => void callbacks.onDelete().catch(() => {}),
    className: "hover:bg-red-500/80",
  });

  return (
    // Rows from the right that wrap inside the card: a compact file card cannot hold its six buttons in one.
    <div className={`card-buttons absolute right-1 top-1 z-10 max-w-[calc(100%-8px)] flex-wrap justify-end gap-1 ${mark ? "card-buttons-held" : ""}`} data-no-drag>
      {specs.map((spec) => (
        <HoverButton key={spec.id} spec={spec} mark={mark} />
      ))}
    </div>
  );
}

/** Drawn again only when the buttons change, not on every keystroke of a search that redraws the card. */
export const CardButtons = memo(
  CardButtonsView,
  (a: CardButtonsProps, b: CardButtonsProps) => a.item.isPinned === b.item.isPinned && a.category === b.category && a.isTrash === b.isTrash && a.callbacks === b.callbacks,
);

/**
 * One object for a card's lifetime whose functions call the callbacks of the card's latest
 * render, so the memoised buttons never run a closure of an older one.
 */
export function useForwardedCallbacks(callbacks: CardButtonCallbacks): CardButtonCallbacks {
  const latest = useRef(callbacks);
  latest.current = callbacks;
  return useMemo(
    () => Object.fromEntries(callbackNames.map((name) => [name, (event: MouseEvent) => latest.current[name](event)])) as unknown as CardButtonCallbacks,
    [],
  );
}
