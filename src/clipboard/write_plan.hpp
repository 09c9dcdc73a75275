#pragma once
// Everything a clipboard write puts on the clipboard, made ready before the clipboard is opened,
// so that a refused content type or a failed preparation leaves the user's clipboard as it was.
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

#include "clipboard/clip_payload.hpp"
#include "clipboard/paste_error.hpp"
#include "models.hpp"

namespace quorbin::clipboard {

struct PlannedFormat {
  os::UINT format = 0;
  ClipPayload payload;
  // Names the format in the failure log "clipboard write ({}) failed: {}".
  std::string label;
  // A failure to set it is ignored: the write succeeds without it.
  bool optional = false;
};

// Copies of secrets carry the markers that keep them out of clipboard histories, the cloud
// clipboard and other clipboard monitors.
enum class Sensitivity { Ordinary, Secret };

// The formats of `content_type`, in the order they are set. Every failure is logged here.
std::expected<std::vector<PlannedFormat>, PasteError> plan_clipboard_write(models::ContentType content_type,
                                                                           std::span<const std::uint8_t> data,
                                                                           Sensitivity sensitivity);

}  // namespace quorbin::clipboard
