#pragma once
// How every own clipboard access outside the paste queue opens and closes the clipboard: with no
// owner window, retrying while another program holds it, and closed under the anonymous token.
#include "util/error.hpp"

namespace quorbin::clipboard {

inline constexpr int CLIPBOARD_OPEN_TRIES = 11;

// OpenClipboard with no owner window, up to CLIPBOARD_OPEN_TRIES times with Sleep(0) between two
// tries. The error is the last OS error's text.
Result<void> open_clipboard_with_retries();

// CloseClipboard under the anonymous token (a failure is ignored), reverting only when the
// impersonation succeeded. Ends every successful open_clipboard_with_retries.
void close_clipboard_anonymously();

}  // namespace quorbin::clipboard
