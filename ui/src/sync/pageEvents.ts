// The events that pages send each other (each goes to every window, the sender's included) and
// the shell's events that the page listens to.
export const pageEvents = {
  themeChanged: "quorbin-theme-changed",
  osThemeChanged: "quorbin-os-theme-changed",
  soundChanged: "quorbin-sound-changed",
  soundPresetChanged: "quorbin-sound-preset-changed",
  linkPreviewsChanged: "quorbin-link-previews-changed",
  monitoringChanged: "quorbin-monitoring-changed",
  notificationsChanged: "quorbin-notifications-changed",
  expiringInboxChanged: "quorbin-expiring-inbox-changed",
  langChanged: "quorbin-lang-changed",
  chipAlignmentChanged: "quorbin-chip-alignment-changed",
  filterOrderChanged: "quorbin-filter-order-changed",
  notify: "quorbin:notify",
} as const;

export const shellEvents = {
  clipboardUpdated: "clipboard-updated",
  linkPreviewUpdated: "link-preview-updated",
  shortcutsChanged: "quorbin-shortcuts-changed",
  clipboardSwept: "clipboard-swept",
  retentionChanged: "retention-changed",
  clearHistoryRequested: "clear-history-requested",
  emptyTrashRequested: "empty-trash-requested",
  dockShowTrigger: "dock:show-trigger",
  dockHideRequest: "dock:hide-request",
  quickpasteShowTrigger: "quickpaste:show-trigger",
  quickpasteHideRequest: "quickpaste:hide-request",
} as const;
