import { Database, HardDrive, Info, Keyboard, Settings, type LucideIcon } from "lucide-react";

export type SectionId = "general" | "data" | "shortcuts" | "backup" | "about";

export interface SectionEntry {
  id: SectionId;
  titleKey: string;
  icon: LucideIcon;
}

// In the order of the left bar; the first is shown when the page loads.
export const sections: readonly SectionEntry[] = [
  { id: "general", titleKey: "settings.general", icon: Settings },
  { id: "data", titleKey: "settings.data", icon: Database },
  { id: "shortcuts", titleKey: "settings.shortcuts", icon: Keyboard },
  { id: "backup", titleKey: "settings.backup", icon: HardDrive },
  { id: "about", titleKey: "settings.about", icon: Info },
];
