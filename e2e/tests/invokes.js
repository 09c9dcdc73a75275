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

/**
 * Routes `page`'s IPC connection through the test, which can hold back what the program sends the
 * page: the answers to one command, or the frames of one event, for a while: the order in which a
 * busy machine delivers them. It can also fail a command's next invoke as the program fails one.
 * Frames pass unchanged otherwise. Attach before the page connects.
 */
export async function ipcGate(page) {
  let answersOf;
  let eventName;
  const held = [];
  const failing = new Map();
  await page.routeWebSocket((url) => url.pathname === "/ipc", (socket) => {
    const server = socket.connectToServer();
    const heldIds = new Set();
    socket.onMessage((message) => {
      const frame = JSON.parse(message);
      const error = frame.kind === "invoke" ? failing.get(frame.cmd) : undefined;
      if (error !== undefined) {
        failing.delete(frame.cmd);
        socket.send(JSON.stringify({ kind: "reject", id: frame.id, error }));
        return;
      }
      if (frame.kind === "invoke" && frame.cmd === answersOf) heldIds.add(frame.id);
      server.send(message);
    });
    server.onMessage((message) => {
      const frame = JSON.parse(message);
      const answer = frame.kind === "resolve" || frame.kind === "reject";
      const holds = answer ? heldIds.delete(frame.id) && answersOf !== undefined : frame.kind === "event" && frame.event === eventName;
      if (holds) held.push(() => socket.send(message));
      else socket.send(message);
    });
  });
  return {
    /** Holds the answers to invokes of `cmd` sent from now on. */
    holdAnswers(cmd) {
      answersOf = cmd;
    },
    /** Holds every frame of the event `name` from now on. */
    holdEvent(name) {
      eventName = name;
    },
    /**
     * The page's next invoke of `cmd` fails with the text `error`, answered by the test in the
     * program's place: the program never runs it.
     */
    failNext(cmd, error) {
      failing.set(cmd, error);
    },
    /** How many frames are held. */
    held: () => held.length,
    /** Delivers the held frames, in order, and holds no more. */
    release() {
      answersOf = undefined;
      eventName = undefined;
      for (const deliver of held.splice(0)) deliver();
    },
  };
}
