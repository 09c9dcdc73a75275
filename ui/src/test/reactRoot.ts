import { act, type ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach } from "vitest";

declare global {
  var IS_REACT_ACT_ENVIRONMENT: boolean;
}

/** A React root in a fresh element of the body for each test; `render` waits for the commit. */
export function reactRootPerTest() {
  globalThis.IS_REACT_ACT_ENVIRONMENT = true;
  let root: Root | undefined;
  const view = {
    host: document.createElement("div"),
    render(node: ReactNode) {
      act(() => root!.render(node));
    },
  };
  beforeEach(() => {
    view.host = document.createElement("div");
    document.body.append(view.host);
    root = createRoot(view.host);
  });
  afterEach(() => {
    act(() => root?.unmount());
    view.host.remove();
  });
  return view;
}
