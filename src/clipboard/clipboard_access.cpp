#include "clipboard/clipboard_access.hpp"

#include "os/os_error.hpp"
#include "os/win32.hpp"

namespace quorbin::clipboard {

Result<void> open_clipboard_with_retries() {
  for (int attempt = 1; attempt <= CLIPBOARD_OPEN_TRIES; ++attempt) {
    if (os::OpenClipboard(nullptr)) return {};
    if (attempt < CLIPBOARD_OPEN_TRIES) os::Sleep(0);
  }
  return fail(os::last_os_error_text());
}

void close_clipboard_anonymously() {
  bool impersonated = os::ImpersonateAnonymousToken(os::GetCurrentThread());
  os::CloseClipboard();
  if (impersonated) os::RevertToSelf();
}

}  // namespace quorbin::clipboard
