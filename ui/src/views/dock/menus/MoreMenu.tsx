import { EyeOff, LogOut, Pause, Play, Settings, Trash, Eraser } from "lucide-react";
import { useEffect } from "react";

import { useLangStore } from "../../../i18n/langStore";
import { registerModal } from "../../../widgets/modalState";
import { MenuRow } from "./MenuRow";

export interface MoreMenuProps {
  monitoringEnabled: boolean;
  /** Resolves true when the shell took the command; the menu closes only then. */
  openSettings(): Promise<boolean>;
  hide(): Promise<boolean>;
  toggleMonitoring(): void;
  requestClearHistory(): void;
  requestEmptyTrash(): void;
  quit(): void;
  onClose(): void;
}

const Divider = () => <div role="separator" className="my-1 h-px" style={{ background: "var(--divider)" }} />;

export function MoreMenu(props: MoreMenuProps) {
  const t = useLangStore((state) => state.t);
  const { onClose } = props;
  useEffect(() => registerModal(), []);
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") onClose();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onClose]);
  const closeAfter = (run: () => Promise<boolean>) => async () => {
    if (await run()) onClose();
  };
  const then = (run: () => void) => () => {
    run();
    onClose();
  };
  return (
    <>
      <div className="fixed inset-0 z-40" data-no-drag onClick={onClose} data-testid="more-dismiss" />
      <div
        role="menu"
        aria-label={t("menu.more")}
        className="fixed right-2 top-10 z-50 min-w-[260px] rounded-xl border border-white/10 py-1 shadow-lg"
        style={{ background: "var(--bg-base-bot)", color: "var(--fg)" }}
        data-no-drag
      >
        <MenuRow icon={Settings} label={t("menu.settings")} keyHint="window.openSettings" onClick={closeAfter(props.openSettings)} />
        <MenuRow icon={EyeOff} label={t("menu.hide")} keyHint="dock.toggle" onClick={closeAfter(props.hide)} />
        <Divider />
        {props.monitoringEnabled ? (
          <MenuRow icon={Pause} label={t("menu.pauseClipboard")} keyHint="monitoring.toggle" onClick={then(props.toggleMonitoring)} />
        ) : (
          <MenuRow icon={Play} label={t("menu.resumeClipboard")} keyHint="monitoring.toggle" accent onClick={then(props.toggleMonitoring)} />
        )}
        <Divider />
        <MenuRow icon={Eraser} label={t("menu.clear")} keyHint="dock.clearHistory" destructive onClick={then(props.requestClearHistory)} />
        <MenuRow icon={Trash} label={t("trash.empty")} keyHint="trash.empty" destructive onClick={then(props.requestEmptyTrash)} />
        <Divider />
        <MenuRow
          icon={LogOut}
          label={t("menu.quit")}
          keyHint="app.quit"
          onClick={() => {
            onClose();
            props.quit();
          }}
        />
      </div>
    </>
  );
}
