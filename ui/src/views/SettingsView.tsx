// The settings window's view: for now empty.
export function SettingsView() {
  return <div data-view="settings" />;
}
