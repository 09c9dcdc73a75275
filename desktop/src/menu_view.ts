// A popup menu the program tracks, shown at its point until the user chooses a row (a click, or
// the arrows and Enter) or dismisses it (a click elsewhere, Escape).
import type { Waiting } from "./screen";

type MenuRequest = Extract<Waiting, { kind: "menu" }>;

export interface MenuAnswer {
  choose(id: number): void;
  dismiss(): void;
}

export function menuView(menu: MenuRequest, at: [number, number], answer: MenuAnswer): HTMLElement {
  const layer = document.createElement("div");
  layer.className = "menu-layer";
  layer.addEventListener("pointerdown", (event) => {
    if (event.target === layer) answer.dismiss();
  });
  layer.addEventListener("contextmenu", (event) => event.preventDefault());
  const list = document.createElement("div");
  list.className = "menu";
  list.setAttribute("role", "menu");
  const rows: HTMLButtonElement[] = [];
  for (const item of menu.items) {
    if (item.separator) {
      const line = document.createElement("div");
      line.className = "separator";
      line.setAttribute("role", "separator");
      list.append(line);
      continue;
    }
    const row = document.createElement("button");
    row.type = "button";
    row.setAttribute("role", item.checked ? "menuitemcheckbox" : "menuitem");
    if (item.checked) row.setAttribute("aria-checked", "true");
    row.textContent = item.text.replace(/&(.)/g, "$1");
    if (item.grayed) row.setAttribute("aria-disabled", "true");
    else {
      row.addEventListener("click", () => answer.choose(item.id));
      rows.push(row);
    }
    list.append(row);
  }
  list.addEventListener("keydown", (event) => {
    const at = rows.indexOf(document.activeElement as HTMLButtonElement);
    if (event.key === "Escape") answer.dismiss();
    else if (event.key === "ArrowDown") rows[(at + 1) % rows.length]?.focus();
    else if (event.key === "ArrowUp") rows[(at - 1 + rows.length) % rows.length]?.focus();
    else return;
    event.preventDefault();
  });
  layer.append(list);
  // Like a tray menu: it opens upward and leftward where it would leave the window.
  requestAnimationFrame(() => {
    const { width, height } = list.getBoundingClientRect();
    list.style.left = `${Math.max(0, at[0] + width > innerWidth ? at[0] - width : at[0])}px`;
    list.style.top = `${Math.max(0, at[1] + height > innerHeight ? at[1] - height : at[1])}px`;
    rows[0]?.focus();
  });
  list.style.left = `${at[0]}px`;
  list.style.top = `${at[1]}px`;
  return layer;
}
