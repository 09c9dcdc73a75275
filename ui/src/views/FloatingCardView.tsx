// A floating card's view, for the item `id`: for now its empty shell.
export function FloatingCardView(_props: { id: string }) {
  return <div className="floating-shell" data-view="floating" />;
}
