// A command that fails for a page as the program fails one: the test answers the page's next
// invoke of it with a rejection in the program's place, and the program never runs it.

/**
 * Routes `page`'s IPC connection through the test; every frame passes unchanged until `failNext`
 * names a command. Attach before the page connects.
 */
export async function failingCommands(page) {
  const failing = new Map();
  await page.routeWebSocket((url) => url.pathname === "/ipc", (socket) => {
    const server = socket.connectToServer();
    socket.onMessage((message) => {
      const frame = JSON.parse(message);
      const error = frame.kind === "invoke" ? failing.get(frame.cmd) : undefined;
      if (error === undefined) return server.send(message);
      failing.delete(frame.cmd);
      socket.send(JSON.stringify({ kind: "reject", id: frame.id, error }));
    });
    server.onMessage((message) => socket.send(message));
  });
  return {
    /** The page's next invoke of `cmd` fails with the text `error`. */
    failNext(cmd, error) {
      failing.set(cmd, error);
    },
  };
}
