// The dock window's view: for now its empty shell.
export function DockView() {
  return <div className="dock-shell" data-view="dock" />;
}
