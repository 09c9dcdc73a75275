#pragma once
#include <string_view>

namespace quorbin::host {

// The Content-Type of a served file, by the extension of its path's last segment;
// "application/octet-stream" for one we do not know.
std::string_view content_type_for(std::string_view path);

}  // namespace quorbin::host
