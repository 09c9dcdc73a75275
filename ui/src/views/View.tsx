import type { ViewChoice } from "../shell/chooseView";
import { DockView } from "./dock/DockView";
import { FloatingCardView } from "./FloatingCardView";
import { NotificationsView } from "./NotificationsView";
import { QuickPasteView } from "./QuickPasteView";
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
