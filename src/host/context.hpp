#pragma once
// The application's fixed configuration, handed to the builder before the loop starts and read
// from any thread without locking.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/assets/asset_table.hpp"
#include "host/capability.hpp"
#include "host/window_definition.hpp"

namespace quorbin::host {

struct Identity {
  std::string product_name;
  std::string version;  // "1.0.0"
  std::string identifier;
};

struct Image {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::span<const std::uint8_t> rgba;  // rows from the top
};

struct AppContext {
  Identity identity;
  std::vector<WindowDefinition> windows;  // created at start, in this order
  std::vector<Capability> capabilities;
  const EmbeddedAssetTable* assets = nullptr;
  std::optional<Image> default_window_icon;
};

}  // namespace quorbin::host
