#pragma once
// The simulated desktop's own page (desktop/), compiled into the program beside the product's
// page by the same build step; the bridge serves it at /desktop.
#include <span>

#include "host/assets/asset_table.hpp"

namespace quorbin::host {

// Sorted by path ("/index.html", "/assets/…"), as the page's build output names them (link
// quorbin_desktop_page).
std::span<const EmbeddedAsset> desktop_page_assets();

}  // namespace quorbin::host
