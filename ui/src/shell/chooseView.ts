// Every window loads the same page; its `window` parameter picks the view.
export type ViewChoice =
  | { view: "settings" }
  | { view: "floating"; id: string }
  | { view: "notifications" }
  | { view: "quickpaste" }
  | { view: "dock" };

export function chooseView(params: URLSearchParams): ViewChoice {
  switch (params.get("window")) {
    case "settings":
      return { view: "settings" };
    case "floating": {
      const id = params.get("id");
      // A floating card without its item falls back to the dock.
      return id ? { view: "floating", id } : { view: "dock" };
    }
    case "notifications":
      return { view: "notifications" };
    case "quickpaste":
      return { view: "quickpaste" };
    default:
      return { view: "dock" };
  }
}
