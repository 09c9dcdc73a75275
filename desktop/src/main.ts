// The simulated desktop's page: the editor and the picture viewer start, menus and dialogs wait
// for the person's answer while this page is open, and the screen follows the simulation.
import "./desktop.css";

import { EDITOR, PICTURES, startApps } from "./apps";
import { Desktop } from "./desktop";
import { Editor } from "./editor";
import { picturesBody } from "./pictures";
import { openSim } from "./sim";

async function start() {
  const root = document.getElementById("screen-area")!;
  const sim = await openSim();
  await sim.keep({ op: "wait_for_user", on: true });
  const windows = await startApps(sim, [EDITOR, PICTURES]);
  const editorWindow = windows.get(EDITOR.image)!;
  const editor: Editor = new Editor(sim, EDITOR.image, () => ({
    element: document.querySelector<HTMLElement>(`.window[data-hwnd="${editorWindow}"]`) ?? undefined,
    scale: desktop.scale(),
  }));
  const bodies = new Map([
    [editorWindow, { body: editor.body, focus: () => editor.area.focus() }],
    [windows.get(PICTURES.image)!, { body: picturesBody(sim, PICTURES.image) }],
  ]);
  const desktop: Desktop = new Desktop(root, sim, bodies);
  await sim.watch((screen) => {
    desktop.show(screen);
    void editor.update(screen);
  });
}

void start();
