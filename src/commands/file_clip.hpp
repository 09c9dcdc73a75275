#pragma once
// A copied file list as the file commands see it: the item's UTF-8 data, one path per line.
#include <string>
#include <string_view>
#include <vector>

#include "store/store.hpp"
#include "util/error.hpp"

namespace quorbin::commands {

// The non-empty lines of the FileUrl item `id_text`, used exactly as stored (a carriage return
// before a line feed stays in its path). Failures: "invalid uuid: {}", the database's text,
// "item {} not found", "item is not a file clip", "file-clip BLOB is not UTF-8: {}",
// "file clip has no paths".
Result<std::vector<std::string>> file_clip_paths(store::Store& store, std::string_view id_text);

}  // namespace quorbin::commands
