import { Fragment } from "react";

const special = /[.*+?^${}()|[\]\\]/g;

/** Every case-insensitive occurrence of the query as its own part, at the odd places. */
export function highlightParts(text: string, query: string): string[] {
  const needle = query.trim();
  if (needle === "" || text === "") return [text];
  return text.split(new RegExp(`(${needle.replace(special, "\\$&")})`, "i"));
}

/** The text with the query marked; built from text nodes, so no markup in it is ever rendered. */
export function Highlight({ text, query }: { text: string; query: string }) {
  const parts = highlightParts(text, query);
  return (
    <>
      {parts.map((part, index) =>
        index % 2 === 1 ? (
          <mark key={index} className="search-highlight">
            {part}
          </mark>
        ) : (
          <Fragment key={index}>{part}</Fragment>
        ),
      )}
    </>
  );
}
