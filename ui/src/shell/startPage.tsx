import { StrictMode } from "react";
import { createRoot, type Root } from "react-dom/client";

import { installDragRegions } from "../bridge/dragRegion";
import { View } from "../views/View";
import { chooseView } from "./chooseView";

// The browser's own menu never opens; the page's own context menus still get the event, since
// only its default action is prevented.
export function blockBrowserContextMenu(target: Window): void {
  target.addEventListener("contextmenu", (event) => event.preventDefault(), { capture: true });
}

export function startPage(win: Window): Root {
  blockBrowserContextMenu(win);
  installDragRegions(win);
  const params = new URLSearchParams(win.location.search);
  const windowParam = params.get("window");
  // Styles key on it, e.g. the transparent background of a floating card.
  if (windowParam) win.document.documentElement.setAttribute("data-window", windowParam);
  const mount = win.document.getElementById("root");
  if (!mount) throw new Error("the page has no #root element");
  const root = createRoot(mount);
  root.render(
    <StrictMode>
      <View choice={chooseView(params)} />
    </StrictMode>,
  );
  return root;
}
