// The message box. Its answer is the button the control API queued (in the waiting mode, once
// one is queued); with none queued the user closes the box, which answers as its Escape key does: IDCANCEL where there is a Cancel button,
// IDOK for a lone OK button. A box without either (Yes/No, Abort/Retry/Ignore) cannot be closed
// that way, and the simulation takes the negative choice (IDNO, IDABORT) instead of inventing
// an answer the box does not offer.
#include <fmt/format.h>

#include <algorithm>

#include "os/sim/failure.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/shell_ui.hpp"
#include "os/sim/user_wait.hpp"
#include "os/win32/dialog.hpp"
#include "os/win32/errors.hpp"
#include "util/utf8.hpp"

namespace quorbin::os::sim {
namespace {

struct Buttons {
  std::vector<int> ids;
  int closed;  // the answer when the user closes the box
};

std::optional<Buttons> buttons_of(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OK: return Buttons{{IDOK}, IDOK};
    case MB_OKCANCEL: return Buttons{{IDOK, IDCANCEL}, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return Buttons{{IDABORT, IDRETRY, IDIGNORE}, IDABORT};
    case MB_YESNOCANCEL: return Buttons{{IDYES, IDNO, IDCANCEL}, IDCANCEL};
    case MB_YESNO: return Buttons{{IDYES, IDNO}, IDNO};
    case MB_RETRYCANCEL: return Buttons{{IDRETRY, IDCANCEL}, IDCANCEL};
    default: return std::nullopt;
  }
}

}  // namespace
}  // namespace quorbin::os::sim

namespace quorbin::os {

int MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
  if (sim::enter("MessageBoxW", fmt::format("{}, {:#x}", sim::arg(hWnd), uType))) return 0;
  auto buttons = sim::buttons_of(uType);
  if (!buttons) return sim::failed(ERROR_INVALID_PARAMETER, 0);
  if (hWnd != nullptr && !sim::window_exists(hWnd)) return 0;
  sim::MessageBoxRequest request{
      hWnd, lpText ? utf8::from_utf16_lossy(lpText) : std::string(),
      lpCaption ? std::optional<std::string>(utf8::from_utf16_lossy(lpCaption)) : std::nullopt, uType, 0};
  sim::wait_for_answer(request, [] { return sim::message_box_answers().has(); });
  // A queued button the box does not have cannot be pressed: the user closes the box instead.
  auto queued = sim::message_box_answers().take();
  request.answer = queued && std::ranges::find(buttons->ids, *queued) != buttons->ids.end() ? *queued : buttons->closed;
  const int answer = request.answer;
  sim::message_box_answers().record(std::move(request));
  return answer;
}

}  // namespace quorbin::os
