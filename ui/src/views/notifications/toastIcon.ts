import {
  Check,
  Copy,
  CreditCard,
  ExternalLink,
  FolderSearch,
  HardDrive,
  KeyRound,
  Pause,
  Pin,
  PinOff,
  Play,
  RotateCcw,
  SquareArrowOutUpRight,
  Trash2,
  type LucideIcon,
} from "lucide-react";

import { ownEntry } from "../../util/ownEntry";

const kindIcons: Readonly<Record<string, LucideIcon>> = {
  delete: Trash2,
  purge: Trash2,
  emptyTrash: Trash2,
  clearHistory: Trash2,
  restore: RotateCcw,
  saveAccount: KeyRound,
  saveCard: CreditCard,
  backup: HardDrive,
  pin: Pin,
  unpin: PinOff,
  pinDesktop: ExternalLink,
  openFile: SquareArrowOutUpRight,
  showInFolder: FolderSearch,
  monitoringPaused: Pause,
  monitoringResumed: Play,
};

/** Every copy kind shows the check mark; a kind the host does not know, the copy pictogram. */
export function toastIcon(kind: string): LucideIcon {
  if (kind.startsWith("copy")) return Check;
  return ownEntry(kindIcons, kind) ?? Copy;
}
