import {
  Code,
  CodeXml,
  CreditCard,
  Database,
  FileBraces,
  Globe,
  Hash,
  Image,
  KeyRound,
  Link,
  Mail,
  Palette,
  Paperclip,
  Phone,
  Terminal,
  Type,
  type LucideIcon,
} from "lucide-react";

import type { ItemSummary } from "../items/types";
import { ownEntry } from "../util/ownEntry";
import { categoryOf } from "./categoryCache";
import type { CategoryKind, ItemCategory } from "./types";

export interface TypeLook {
  /** The English label; shown as it stands when there is no labelKey. */
  label: string;
  labelKey?: string;
  /** For the dark theme. */
  color: string;
  colorLight: string;
  icon: LucideIcon;
  category: CategoryKind;
}

type Row = Omit<TypeLook, "category">;

const kindLooks: Readonly<Record<Exclude<CategoryKind, "code">, Row>> = {
  image: { label: "Image", labelKey: "card.label.image", color: "#C084FC", colorLight: "#7E22CE", icon: Image },
  url: { label: "Link", labelKey: "card.label.link", color: "#60A5FA", colorLight: "#1E5BBE", icon: Link },
  file: { label: "File", labelKey: "card.label.file", color: "#FB923C", colorLight: "#BD4F0A", icon: Paperclip },
  color: { label: "Color", labelKey: "card.label.color", color: "#E879F9", colorLight: "#A21CAF", icon: Palette },
  number: { label: "Number", labelKey: "card.label.number", color: "#818CF8", colorLight: "#4338CA", icon: Hash },
  phone: { label: "Phone", labelKey: "card.label.phone", color: "#38BDF8", colorLight: "#0274A8", icon: Phone },
  email: { label: "Email", labelKey: "card.label.email", color: "#2DD4BF", colorLight: "#0F766E", icon: Mail },
  credential: { label: "Credential", labelKey: "card.label.credential", color: "#F87171", colorLight: "#B91C1C", icon: KeyRound },
  card: { label: "Card", labelKey: "card.label.card", color: "#8B5CF6", colorLight: "#5B21B6", icon: CreditCard },
  text: { label: "Text", labelKey: "card.label.text", color: "#CBD5E1", colorLight: "#475569", icon: Type },
};

function code(label: string, color: string, colorLight: string, icon: LucideIcon = CodeXml): Row {
  return { label, color, colorLight, icon };
}

// A language's label is its name and is never translated.
export const languageLooks: Readonly<Record<string, Row>> = {
  html: code("HTML", "#E34F26", "#B53C16", Globe),
  css: code("CSS", "#4FA8E8", "#0D5A99", Palette),
  javascript: code("JavaScript", "#F7DF1E", "#A98C00"),
  typescript: code("TypeScript", "#5DA0EE", "#1F5993"),
  json: code("JSON", "#FFB300", "#A87600", FileBraces),
  sql: code("SQL", "#1FD6B0", "#0F8267", Database),
  shell: code("Shell", "#7BD645", "#3A7E18", Terminal),
  python: code("Python", "#5BA0E8", "#1F4F77"),
  rust: code("Rust", "#FF7038", "#B33D08"),
  go: code("Go", "#3FD0F0", "#006B85"),
  java: code("Java", "#FF9A1F", "#B86A00"),
  kotlin: code("Kotlin", "#A981FF", "#5530BD"),
  swift: code("Swift", "#FF8A55", "#C7541A"),
  csharp: code("C#", "#5BCC60", "#1A6E1C"),
  cpp: code("C++", "#5BA8F0", "#1F5A9A"),
  c: code("C", "#9DBADD", "#4D6580"),
  php: code("PHP", "#B488F5", "#5F36A8"),
  laravel: code("PHP Laravel", "#FF5C53", "#C71F12"),
  ruby: code("Ruby", "#FF6E6A", "#B22A26"),
  dart: code("Dart", "#3FE0D6", "#008580"),
  pinescript: code("Pine Script", "#5C8AFF", "#1A45CC"),
  r: code("R", "#5BA3E3", "#0E467A"),
  scala: code("Scala", "#FF6961", "#A11B19"),
  julia: code("Julia", "#C58FE3", "#5F3578"),
  haskell: code("Haskell", "#9988C7", "#3E3461"),
  lua: code("Lua", "#5BA8F0", "#1F4F8E"),
  perl: code("Perl", "#7488D2", "#1E2756"),
  elixir: code("Elixir", "#B58DD2", "#4A2A5C"),
  clojure: code("Clojure", "#7DA8FF", "#2A4A9A"),
  fsharp: code("F#", "#5DB1E0", "#205F82"),
  groovy: code("Groovy", "#5EBED9", "#1F5E79"),
  powershell: code("PowerShell", "#5391FE", "#1F45A8", Terminal),
  objectivec: code("Objective-C", "#5FA8FF", "#1F4FA8"),
  solidity: code("Solidity", "#8AA0F0", "#2D45A8"),
  graphql: code("GraphQL", "#FF55BB", "#9F006B", Database),
};

const unknownLanguage = code("Code", "#34D6A1", "#0A8761", Code);

export function typeLook(category: ItemCategory): TypeLook {
  if (category.kind === "code") return { ...(ownEntry(languageLooks, category.language) ?? unknownLanguage), category: "code" };
  return { ...kindLooks[category.kind], category: category.kind };
}

export function lookOf(item: ItemSummary): TypeLook {
  return typeLook(categoryOf(item));
}

/** The look's colour for the resolved theme. */
export function lookColor(look: TypeLook, resolved: string): string {
  return resolved === "light" ? look.colorLight : look.color;
}
