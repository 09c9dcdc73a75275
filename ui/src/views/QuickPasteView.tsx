// The quick-paste popup's view: for now its empty shell.
export function QuickPasteView() {
  return <div className="quickpaste-shell" data-view="quickpaste" />;
}
