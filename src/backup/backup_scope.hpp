#pragma once
// What an export carries: seven switches, all required when the page sends them.
#include "util/json_reader.hpp"

namespace quorbin::backup {

struct BackupScope {
  bool settings = false;
  bool shortcuts = false;
  // Unpinned items outside the trash.
  bool history = false;
  // Pinned items outside the trash.
  bool pinned = false;
  // Items in the trash, pinned or not.
  bool trash = false;
  bool accounts = false;
  bool cards = false;
};

// Read by json::read / json::decode: an object with all seven booleans (other keys ignored) or
// an array of the seven in this order.
constexpr auto json_record(json::Tag<BackupScope>) {
  return json::record("BackupScope", json::required("settings", &BackupScope::settings),
                      json::required("shortcuts", &BackupScope::shortcuts),
                      json::required("history", &BackupScope::history), json::required("pinned", &BackupScope::pinned),
                      json::required("trash", &BackupScope::trash), json::required("accounts", &BackupScope::accounts),
                      json::required("cards", &BackupScope::cards));
}

}  // namespace quorbin::backup
