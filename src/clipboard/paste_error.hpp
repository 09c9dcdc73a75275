#pragma once
// Why the program's own clipboard write failed. Callers put the text form into their command
// errors ("paste write failed: {}").
#include <string_view>

namespace quorbin::clipboard {

enum class PasteError {
  ClipboardOpen,
  ClipboardEmpty,
  ClipboardWrite,
  ImageConversion,
  UnsupportedContentType,
};

std::string_view paste_error_text(PasteError error);

}  // namespace quorbin::clipboard
