// Where a text area's caret is, in the text area's own pixels: a hidden copy of its text up to
// the caret, laid out with the same box and font, ends where the caret stands.
const COPIED = [
  "boxSizing", "width", "paddingTop", "paddingRight", "paddingBottom", "paddingLeft",
  "borderTopWidth", "borderRightWidth", "borderBottomWidth", "borderLeftWidth", "borderStyle",
  "fontFamily", "fontSize", "fontWeight", "fontStyle", "letterSpacing", "lineHeight",
  "tabSize", "textTransform", "wordSpacing", "textIndent",
] as const;

export interface CaretBox {
  x: number;
  y: number;
  height: number;
}

export function caretBox(area: HTMLTextAreaElement): CaretBox {
  const copy = document.createElement("div");
  const style = getComputedStyle(area);
  for (const name of COPIED) copy.style[name] = style[name];
  copy.style.position = "absolute";
  copy.style.visibility = "hidden";
  copy.style.whiteSpace = "pre-wrap";
  copy.style.overflowWrap = "break-word";
  copy.textContent = area.value.slice(0, area.selectionEnd);
  const mark = document.createElement("span");
  mark.textContent = "\u200b";
  copy.append(mark);
  area.ownerDocument.body.append(copy);
  const lineHeight = parseFloat(style.lineHeight) || parseFloat(style.fontSize) * 1.2;
  const box = { x: mark.offsetLeft - area.scrollLeft, y: mark.offsetTop - area.scrollTop, height: lineHeight };
  copy.remove();
  return box;
}
