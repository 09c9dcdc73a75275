import "./settings.css";

import { useEffect, useState } from "react";

import { useLangStore } from "../../i18n/langStore";
import { AboutSection } from "./about/AboutSection";
import { BackupSection } from "./backup/BackupSection";
import { DataSection } from "./data/DataSection";
import { GeneralSection } from "./general/GeneralSection";
import { hydrateSettingsStores } from "./hydrateStores";
import { sections, type SectionId } from "./sections";
import { ShortcutsSection } from "./shortcuts/ShortcutsSection";
import { useWindowChrome } from "./useWindowChrome";

// Only the chosen section is mounted, so leaving one forgets its local state.
function SectionContent({ id }: { id: SectionId }) {
  switch (id) {
    case "general":
      return <GeneralSection />;
    case "data":
      return <DataSection />;
    case "shortcuts":
      return <ShortcutsSection />;
    case "backup":
      return <BackupSection />;
    case "about":
      return <AboutSection />;
  }
}

export function SettingsView() {
  const t = useLangStore((state) => state.t);
  const [selected, setSelected] = useState<SectionId>("general");
  useEffect(hydrateSettingsStores, []);
  useWindowChrome();
  const title = t(sections.find((section) => section.id === selected)!.titleKey);

  return (
    <div className="settings-shell flex h-full" data-view="settings">
      <nav aria-label={t("settings.title")} className="flex w-48 shrink-0 flex-col gap-1 border-r border-white/[0.06] bg-white/[0.03] px-2 py-3">
        {sections.map(({ id, titleKey, icon: Icon }) => {
          const current = id === selected;
          return (
            <button
              key={id}
              type="button"
              aria-current={current ? "page" : undefined}
              className={`flex items-center gap-2.5 rounded-lg px-3 py-2 text-left text-[14px] ${
                current ? "settings-nav-current shadow" : "text-white/70 hover:bg-white/[0.06]"
              }`}
              onClick={() => setSelected(id)}
            >
              <Icon size={15} aria-hidden className={current ? "" : "opacity-70"} />
              {t(titleKey)}
            </button>
          );
        })}
      </nav>
      {/* A section opens at its top, not where the previous one was scrolled to. */}
      <main key={selected} className="min-w-0 flex-1 overflow-y-auto px-8 py-6">
        <h1 className="mb-6 text-[20px] font-semibold">{title}</h1>
        <SectionContent id={selected} />
      </main>
    </div>
  );
}
