import type { ViewChoice } from "../shell/chooseView";
import { DockView } from "./dock/DockView";
import { FloatingCardView } from "./floating/FloatingCardView";
import { NotificationsView } from "./notifications/NotificationsView";
import { QuickPasteView } from "./quickpaste/QuickPasteView";
import { SettingsView } from "./settings/SettingsView";

export function View({ choice }: { choice: ViewChoice }) {
  switch (choice.view) {
    case "settings":
      return <SettingsView />;
    case "floating":
      return <FloatingCardView id={choice.id} />;
    case "notifications":
      return <NotificationsView />;
    case "quickpaste":
      return <QuickPasteView />;
    case "dock":
      return <DockView />;
  }
}
