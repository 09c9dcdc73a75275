// The program's commands a page invokes over its IPC connection, each with its answer once it
// came: a test waits for the answers, the program's own state, instead of for a time.

/**
 * Records every invoke `page` sends from now on as {cmd, args, answer}; `answer` is undefined
 * until the program answered, then "resolve" or "reject". Attach before the page connects.
 */
export function recordInvokes(page) {
  const invokes = [];
  page.on("websocket", (socket) => {
    if (!socket.url().includes("/ipc")) return;
    // Ids count per connection: a reloaded page starts again.
    const open = new Map();
    socket.on("framesent", ({ payload }) => {
      const frame = JSON.parse(payload);
      if (frame.kind !== "invoke") return;
      const invoke = { cmd: frame.cmd, args: frame.args, answer: undefined };
      invokes.push(invoke);
      open.set(frame.id, invoke);
    });
    socket.on("framereceived", ({ payload }) => {
      const frame = JSON.parse(payload);
      const invoke = open.get(frame.id);
      if (!invoke || (frame.kind !== "resolve" && frame.kind !== "reject")) return;
      invoke.answer = frame.kind;
      open.delete(frame.id);
    });
  });
  return invokes;
}

/** The recorded invokes of the commands in `cmds`, from index `from` on. */
export function invokesOf(invokes, cmds, from = 0) {
  return invokes.slice(from).filter((invoke) => cmds.includes(invoke.cmd));
}
