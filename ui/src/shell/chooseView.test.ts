import { describe, expect, it } from "vitest";

import { chooseView } from "./chooseView";

describe("chooseView", () => {
  it.each([
    ["", { view: "dock" }],
    ["?window=", { view: "dock" }],
    ["?window=settings", { view: "settings" }],
    ["?window=notifications", { view: "notifications" }],
    ["?window=quickpaste", { view: "quickpaste" }],
    ["?window=floating&id=0f8fad5b-d9cb-469f-a165-70867728950e", { view: "floating", id: "0f8fad5b-d9cb-469f-a165-70867728950e" }],
    ["?id=abc&window=floating", { view: "floating", id: "abc" }],
    ["?window=floating", { view: "dock" }],
    ["?window=floating&id=", { view: "dock" }],
    ["?window=Settings", { view: "dock" }],
    ["?window=main", { view: "dock" }],
    ["?window=settings%20", { view: "dock" }],
    ["?window=quickpaste&window=settings", { view: "quickpaste" }],
  ])("%j shows %j", (search, expected) => {
    expect(chooseView(new URLSearchParams(search))).toEqual(expected);
  });
});
