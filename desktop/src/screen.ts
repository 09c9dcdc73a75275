// What the bridge's /sim "watch" stream says about the simulated desktop (src/host/bridge/sim_channel.hpp).

export type Rect = [left: number, top: number, right: number, bottom: number];

export interface Monitor {
  rect: Rect;
  work: Rect;
  scale: number;
}

export interface SimWindow {
  hwnd: number;
  pid: number;
  class: string;
  title: string;
  visible: boolean;
  rect: Rect;
  style: number;
  ex_style: number;
  label: string | null;
  page: string | null;
  region: Rect[] | null;
}

export interface TrayIcon {
  hwnd: number;
  id: number;
  tip: string;
}

export interface HotKey {
  modifiers: number;
  vk: number;
}

export interface AddedApp {
  app: string;
  hwnd: number;
  pastes: number;
}

export interface MenuItem {
  id: number;
  text: string;
  separator: boolean;
  grayed: boolean;
  checked: boolean;
}

export type Waiting =
  | { kind: "menu"; owner: number | null; at: [number, number]; items: MenuItem[] }
  | {
      kind: "open_dialog" | "save_dialog";
      owner: number | null;
      title: string | null;
      filters: { name: string; pattern: string }[];
      initial_file: string;
      initial_dir: string | null;
    }
  | { kind: "message_box"; owner: number | null; text: string; caption: string | null; type: number };

export interface Screen {
  monitors: Monitor[];
  windows: SimWindow[]; // front to back
  foreground: number | null;
  tray: TrayIcon[];
  hotkeys: HotKey[];
  apps: AddedApp[];
  waiting: Waiting | null;
}

// Window styles the page draws by.
export const WS_CAPTION = 0x00c00000;
export const WS_EX_TOPMOST = 0x00000008;
export const WS_EX_LAYERED = 0x00080000;
export const WS_EX_NOACTIVATE = 0x08000000;
