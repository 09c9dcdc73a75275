// A small client of Chromium's DevTools protocol over its browser-wide WebSocket, with no domain
// enabled: it opens pages and evaluates expressions in them, nothing else, so that Chromium does
// no DevTools bookkeeping (network tracking above all) beside what a person's browser does.

// Connects to `endpoint`, the "DevTools listening on" address.
export async function connectDevTools(endpoint) {
  if (typeof WebSocket === "undefined") throw new Error("this Node has no global WebSocket: run Node 22 or later, or node --experimental-websocket");
  const socket = new WebSocket(endpoint);
  await new Promise((resolve, reject) => {
    socket.onopen = resolve;
    socket.onerror = () => reject(new Error(`no DevTools connection at ${endpoint}`));
  });
  const waiting = new Map();
  let lastId = 0;
  socket.onmessage = ({ data }) => {
    const { id, result, error } = JSON.parse(data);
    const call = waiting.get(id);
    // Events (such as Target.attachedToTarget) have no id: nothing here waits for them.
    if (!call) return;
    waiting.delete(id);
    if (error) call.reject(new Error(`${call.method}: ${error.message}`));
    else call.resolve(result);
  };
  socket.onclose = () => {
    for (const call of waiting.values()) call.reject(new Error(`${call.method}: the DevTools connection closed`));
    waiting.clear();
  };
  const send = (method, params, sessionId) =>
    new Promise((resolve, reject) => {
      const id = ++lastId;
      waiting.set(id, { method, resolve, reject });
      socket.send(JSON.stringify({ id, method, params, sessionId }));
    });
  return {
    // A new page that starts loading `url`, attached on this connection.
    async openPage(url) {
      const { targetId } = await send("Target.createTarget", { url });
      const { sessionId } = await send("Target.attachToTarget", { targetId, flatten: true });
      return {
        // The value of `expression` in the page, promises awaited; fails with the page's exception.
        async evaluate(expression) {
          const { result, exceptionDetails } = await send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true }, sessionId);
          if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
          return result.value;
        },
      };
    },
    close() {
      socket.close();
    },
  };
}
