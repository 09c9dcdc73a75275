// The notification window's view: for now empty.
export function NotificationsView() {
  return <div data-view="notifications" />;
}
