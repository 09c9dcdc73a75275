// The /sim channel from inside a page the bridge served (same origin, so the admission cookie
// goes along). Each function is self-contained: tests hand its source to the page.

// Adds `app` to the simulated desktop and has it copy `text`; resolves with the copy's answer.
export async function copyText(app, text) {
  const socket = new WebSocket(`ws://${location.host}/sim`);
  await new Promise((resolve, reject) => {
    socket.onopen = resolve;
    socket.onerror = reject;
  });
  const replies = [];
  const waiting = [];
  socket.onmessage = (message) => {
    const reply = JSON.parse(message.data);
    if (waiting.length) waiting.shift()(reply);
    else replies.push(reply);
  };
  const request = (op) =>
    new Promise((resolve, reject) => {
      waiting.push((reply) => (reply.ok ? resolve(reply.value) : reject(new Error(reply.error))));
      socket.send(JSON.stringify(op));
    });
  await request({ op: "add_app", image: app });
  const copied = await request({ op: "copy", app, formats: { CF_UNICODETEXT: text } });
  socket.close();
  return copied;
}

// Sends one /sim operation and resolves with its value; a refused operation rejects.
export async function simOp(op) {
  const socket = new WebSocket(`ws://${location.host}/sim`);
  await new Promise((resolve, reject) => {
    socket.onopen = resolve;
    socket.onerror = reject;
  });
  const reply = await new Promise((resolve) => {
    socket.onmessage = (message) => resolve(JSON.parse(message.data));
    socket.send(JSON.stringify(op));
  });
  socket.close();
  if (!reply.ok) throw new Error(reply.error);
  return reply.value;
}
