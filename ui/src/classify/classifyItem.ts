import type { ItemSummary } from "../items/types";
import { normalizeColor, parseColorText } from "./colors";
import { detectLanguage } from "./detectLanguage";
import { isEmailText } from "./email";
import { isJsonText } from "./json";
import { isHtmlText, isLaravelText } from "./markup";
import { isNumberText } from "./numbers";
import { parsePhone } from "./phone";
import { isShellText } from "./shell";
import { isSqlText } from "./sql";
import type { ItemCategory } from "./types";

type Judged = Pick<ItemSummary, "contentType" | "textPreview">;

// The shell's own type decides, except for the texts, which are judged by their preview; the
// cheap tests come first, the language scorer only for what none of them claimed.
function classifyText(text: string): ItemCategory {
  if (text.trim() === "") return { kind: "text" };
  const color = parseColorText(text);
  if (color) return { kind: "color", value: color };
  if (parsePhone(text)) return { kind: "phone" };
  if (isEmailText(text)) return { kind: "email" };
  if (isNumberText(text)) return { kind: "number" };
  if (isJsonText(text)) return { kind: "code", language: "json" };
  if (isHtmlText(text)) return { kind: "code", language: isLaravelText(text) ? "laravel" : "html" };
  if (isSqlText(text)) return { kind: "code", language: "sql" };
  const language = detectLanguage(text);
  if (language) return { kind: "code", language };
  if (isShellText(text)) return { kind: "code", language: "shell" };
  return { kind: "text" };
}

export function classifyItem(item: Judged): ItemCategory {
  const text = item.textPreview ?? "";
  switch (item.contentType) {
    case "image":
      return { kind: "image" };
    case "url":
      return { kind: "url" };
    case "fileUrl":
      return { kind: "file" };
    case "credential":
      return { kind: "credential" };
    case "card":
      return { kind: "card" };
    case "email":
      return { kind: "email" };
    case "color":
      return { kind: "color", value: normalizeColor(text) ?? "#000000" };
    default:
      return classifyText(text);
  }
}
