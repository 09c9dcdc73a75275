import { useEffect, useState } from "react";

import { appVersion } from "../../../bridge/app";
import { useLangStore } from "../../../i18n/langStore";
import { UNKNOWN_VALUE } from "../unknownValue";

function useAppVersion(): string {
  const [version, setVersion] = useState(UNKNOWN_VALUE);
  useEffect(() => {
    appVersion().then(
      (answer) => {
        if (typeof answer === "string") setVersion(answer);
      },
      () => {
        // The dash stays.
      },
    );
  }, []);
  return version;
}

export function AboutSection() {
  const t = useLangStore((state) => state.t);
  const version = useAppVersion();
  return (
    <div className="flex flex-col items-center pt-6 text-center">
      <div className="relative mb-5 flex h-48 w-48 items-center justify-center">
        <div
          aria-hidden
          className="absolute inset-0 rounded-full opacity-50 blur-3xl"
          style={{ background: "radial-gradient(circle, var(--accent), transparent 70%)" }}
        />
        <img
          src="/icon.png"
          alt="Quorbin logo"
          draggable={false}
          width={96}
          height={96}
          className="relative h-24 w-24 rounded-3xl ring-1 ring-white/10"
        />
      </div>
      <h2 className="mb-3 text-[24px] font-bold">Quorbin for Windows</h2>
      <div
        className="flex items-center gap-2 rounded-full border border-white/10 bg-white/[0.04] px-3 py-1 text-[11px]"
        style={{ color: "var(--fg-dim)" }}
      >
        <span aria-hidden className="h-1.5 w-1.5 rounded-full bg-emerald-500" />
        {`Version ${version} · ${t("about.version")}`}
      </div>
    </div>
  );
}
