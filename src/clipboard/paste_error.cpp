#include "clipboard/paste_error.hpp"

#include "util/crash.hpp"

namespace quorbin::clipboard {

std::string_view paste_error_text(PasteError error) {
  switch (error) {
    case PasteError::ClipboardOpen: return "clipboard open failed";
    case PasteError::ClipboardEmpty: return "clipboard empty failed (couldn't clear stale formats)";
    case PasteError::ClipboardWrite: return "clipboard write failed";
    case PasteError::ImageConversion: return "image conversion failed";
    case PasteError::UnsupportedContentType: return "unsupported content type for direct paste";
  }
  crash("unknown PasteError");
}

}  // namespace quorbin::clipboard
