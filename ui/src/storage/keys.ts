// Every local-storage key of the page. All windows share one origin, hence one storage.
export const storageKeys = {
  theme: "quorbin.theme",
  lang: "quorbin.lang",
  sound: "quorbin.sound",
  soundPreset: "quorbin.sound.preset",
  linkPreviews: "quorbin.linkPreviews",
  monitoring: "quorbin.monitoring",
  notifications: "quorbin.notifications",
  notificationPosition: "quorbin.notifications.position",
  notificationMax: "quorbin.notifications.max",
  expiringInboxEnabled: "quorbin.expiringInbox.enabled",
  expiringInboxThreshold: "quorbin.expiringInbox.threshold",
  shortcuts: "quorbin.shortcuts",
  chipAlignment: "quorbin.chipAlignment.v1",
  filterOrder: "quorbin.filterOrder.v1",
  welcomeSeen: "quorbin.welcomeSeen",
} as const;

export type StorageKey = (typeof storageKeys)[keyof typeof storageKeys];
