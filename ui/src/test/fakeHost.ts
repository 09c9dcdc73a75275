import { expect, vi } from "vitest";

import { FakeSocket } from "./fakeSocket";

// Puts the page in a window labelled `label` whose WebSocket is a FakeSocket, and gives fresh
// copies of the bridge's modules (each with its connection not yet opened).
export function pageInWindow(label: string) {
  vi.resetModules();
  FakeSocket.instances = [];
  vi.stubGlobal("WebSocket", FakeSocket);
  window.__QUORBIN__ = { label };
  return {
    // The one socket the page opened, already open.
    socket(): FakeSocket {
      expect(FakeSocket.instances).toHaveLength(1);
      const socket = FakeSocket.instances[0];
      if (socket.readyState === 0) socket.open();
      return socket;
    },
  };
}

export function leaveWindow() {
  vi.unstubAllGlobals();
  delete window.__QUORBIN__;
}
