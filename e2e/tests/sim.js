// The /sim channel from inside a page the bridge served (same origin, so the admission cookie
// goes along). Tests hand each function's source to the page; each is self-contained but copyText,
// which needs simRequests beside it.

// Sends `ops` over one /sim connection, one after the other; resolves with their values, or
// fails with the first error.
export async function simRequests(ops) {
  const socket = new WebSocket(`ws://${location.host}/sim`);
  await new Promise((resolve, reject) => {
    socket.onopen = resolve;
    socket.onerror = reject;
  });
  const waiting = [];
  socket.onmessage = (message) => waiting.shift()(JSON.parse(message.data));
  const request = (op) =>
    new Promise((resolve, reject) => {
      waiting.push((reply) => (reply.ok ? resolve(reply.value) : reject(new Error(reply.error))));
      socket.send(JSON.stringify(op));
    });
  try {
    const values = [];
    for (const op of ops) values.push(await request(op));
    return values;
  } finally {
    socket.close();
  }
}

// Adds `app` to the simulated desktop and has it copy `text`; resolves with the copy's answer.
// The page needs simRequests beside it.
export async function copyText(app, text) {
  const [, copied] = await simRequests([
    { op: "add_app", image: app },
    { op: "copy", app, formats: { CF_UNICODETEXT: text } },
  ]);
  return copied;
}

// The /sim requests `ops` sent from inside `page` (a page the bridge served); resolves with their
// values, or fails with the first error.
export function simFrom(page, ops) {
  return page.evaluate(simRequests, ops);
}

// One /sim request sent from inside `page`; resolves with its value.
export async function simOneFrom(page, op) {
  const [value] = await simFrom(page, [op]);
  return value;
}

// Resolves once the program behind `page` has handled every key, focus change and message that
// reached it so far (/sim "idle"); fails when it stayed busy.
export async function untilIdle(page) {
  if (!(await simOneFrom(page, { op: "idle" }))) throw new Error("the program stayed busy");
}
