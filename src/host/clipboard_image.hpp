#pragma once
// Images on the clipboard for the page, as CF_DIB. The page's form of an image is
// {"width", "height", "rgba"}: 8-bit RGBA rows from the top, standard padded base64.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "util/error.hpp"

namespace quorbin::host {

// The clipboard's CF_DIB in the page's form; fails when the clipboard holds no image.
Result<std::string> read_clipboard_image();
// Puts the page's image on the clipboard as a 32-bit bottom-up CF_DIB; refuses sizes that the
// pixels do not match and images larger than the decoders accept.
Result<> write_clipboard_image(const nlohmann::json& image);

}  // namespace quorbin::host
