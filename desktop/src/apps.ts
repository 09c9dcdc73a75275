// The applications the desktop starts with, each a simulated process with its own window: an
// editor to type, copy and paste in, and a picture viewer that copies a picture and files.
import type { SimChannel } from "./sim";

export interface AppSpec {
  image: string;
  title: string;
  rect: [number, number, number, number];
  paste_formats: string[];
}

export const EDITOR: AppSpec = {
  image: "editor.exe",
  title: "Editor",
  rect: [160, 120, 960, 620],
  paste_formats: ["CF_UNICODETEXT"],
};

export const PICTURES: AppSpec = {
  image: "pictures.exe",
  title: "Pictures",
  rect: [1040, 160, 1480, 440],
  paste_formats: ["CF_DIB"],
};

// The window of each application, started unless it already runs (a reload of the page).
export async function startApps(sim: SimChannel, specs: AppSpec[]): Promise<Map<string, number>> {
  const running = await sim.request<{ app: string; hwnd: number }[]>({ op: "apps" });
  const windows = new Map(running.map(({ app, hwnd }) => [app, hwnd]));
  for (const spec of specs) {
    if (windows.has(spec.image)) continue;
    const added = await sim.request<{ hwnd: number }>({ op: "add_app", ...spec });
    windows.set(spec.image, added.hwnd);
  }
  return windows;
}
