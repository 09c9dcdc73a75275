// The small upper-case heading above a group box.
export function SectionHeading({ text, first = false }: { text: string; first?: boolean }) {
  return (
    <h3 className={`settings-heading mb-2 text-[12px] uppercase tracking-wider ${first ? "" : "mt-6"}`}>{text}</h3>
  );
}
