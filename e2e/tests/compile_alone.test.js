// Which C++ files scripts/compile-alone checks on a run that does not check them all.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { test } from "node:test";

const { choose, includedNames } = createRequire(import.meta.url)("../../scripts/compile-alone");

const chosen = (picked) => [...picked.changed, ...picked.includers, ...picked.shared];

test("a run checks the changed files and the files that include a changed header, by any of its names", () => {
  const items = [
    "src/util/log.hpp",
    "src/util/log.cpp",
    "src/store/db.cpp",
    "src/store/own.cpp",
    "src/store/log.hpp",
    "tests/util/log_test.cpp",
    "tests/store/db_test.cpp",
  ];
  const includes = new Map([
    ["src/util/log.cpp", ["util/log.hpp"]],
    ["src/store/db.cpp", ["util/log.hpp", "store/log.hpp"]],
    // Beside it: its own folder's log.hpp, not the changed one.
    ["src/store/own.cpp", ["log.hpp"]],
    ["tests/util/log_test.cpp", ["log.hpp"]],
    ["tests/store/db_test.cpp", ["store/db.hpp"]],
  ]);
  const picked = choose({
    items,
    includes,
    changed: ["src/util/log.hpp", "tests/store/db_test.cpp", "README.md", "src/gone.cpp"],
    key: "k",
    limit: 64,
    share: 1e9,
  });
  assert.deepEqual(picked.changed.toSorted(), ["src/util/log.hpp", "tests/store/db_test.cpp"]);
  assert.deepEqual(picked.includers.toSorted(), ["src/store/db.cpp", "src/util/log.cpp", "tests/util/log_test.cpp"]);
  assert.equal(picked.left, 0);
});

test("each key's share is about one in the share of the others, different for each key, and reaches every file", () => {
  const items = Array.from({ length: 400 }, (_, i) => `src/f${i}.cpp`);
  const shareOf = (key) => choose({ items, includes: new Map(), changed: [], key, limit: 64, share: 16 }).shared;
  const first = shareOf("c0");
  assert.ok(first.length > 10 && first.length < 45, `${first.length} in the share`);
  assert.deepEqual(shareOf("c0"), first);
  assert.notDeepEqual(shareOf("c1"), first);
  const reached = new Set(Array.from({ length: 300 }, (_, i) => shareOf(`c${i}`)).flat());
  assert.equal(reached.size, items.length);
  // A changed file is checked as changed, not counted again in the share.
  const withChange = choose({ items, includes: new Map(), changed: [first[0]], key: "c0", limit: 64, share: 16 });
  assert.deepEqual(withChange.changed, [first[0]]);
  assert.deepEqual(withChange.shared, first.slice(1));
});

test("over the limit, changed files come before their includers and each key leaves out others", () => {
  const items = ["src/a.hpp", ...Array.from({ length: 30 }, (_, i) => `src/c${i}.cpp`), ...Array.from({ length: 30 }, (_, i) => `src/i${i}.cpp`)];
  const includes = new Map(items.filter((file) => file.startsWith("src/i")).map((file) => [file, ["a.hpp"]]));
  const changed = items.filter((file) => !file.startsWith("src/i"));
  const pick = (key) => choose({ items, includes, changed, key, limit: 40, share: 1e9 });
  const picked = pick("k0");
  assert.equal(picked.changed.length, 31);
  assert.equal(picked.includers.length, 9);
  assert.equal(picked.left, 21);
  assert.equal(chosen(picked).length, 40);
  assert.notDeepEqual(pick("k1").includers.toSorted(), picked.includers.toSorted());
});

test("the included names are those in quotes on include lines", () => {
  const text = '#include "util/log.hpp"\n  #  include "a.hpp"\n#include <vector>\n// #include "old.hpp"\nint x; // "b.hpp"\n';
  assert.deepEqual(includedNames(text), ["util/log.hpp", "a.hpp"]);
});
