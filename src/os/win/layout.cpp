// The backend passes our structs to Windows by pointer: each must match the platform's size,
// alignment and the offsets of the fields Windows reads or writes.
#include <cstddef>

#include "os/win/native.hpp"

#include <commdlg.h>
#include <dpapi.h>
#include <shellapi.h>
#include <shlobj.h>

namespace quorbin::os {
namespace {

template <class Ours, class Theirs>
constexpr bool same_shape = sizeof(Ours) == sizeof(Theirs) && alignof(Ours) == alignof(Theirs);

static_assert(same_shape<POINT, ::POINT>);
static_assert(same_shape<RECT, ::RECT>);
static_assert(same_shape<MSG, ::MSG>);
static_assert(offsetof(MSG, pt) == offsetof(::MSG, pt));
static_assert(same_shape<WNDCLASSEXW, ::WNDCLASSEXW>);
static_assert(same_shape<OSVERSIONINFOW, ::OSVERSIONINFOW>);
static_assert(offsetof(WNDCLASSEXW, lpszClassName) == offsetof(::WNDCLASSEXW, lpszClassName));
static_assert(same_shape<CREATESTRUCTW, ::CREATESTRUCTW>);
static_assert(offsetof(CREATESTRUCTW, dwExStyle) == offsetof(::CREATESTRUCTW, dwExStyle));
static_assert(same_shape<INPUT, ::INPUT>);
static_assert(offsetof(INPUT, ki) == offsetof(::INPUT, ki));
static_assert(same_shape<KEYBDINPUT, ::KEYBDINPUT>);
static_assert(same_shape<GUITHREADINFO, ::GUITHREADINFO>);
static_assert(offsetof(GUITHREADINFO, rcCaret) == offsetof(::GUITHREADINFO, rcCaret));
static_assert(same_shape<MONITORINFO, ::MONITORINFO>);
static_assert(same_shape<MONITORINFOEXW, ::MONITORINFOEXW>);
static_assert(same_shape<TPMPARAMS, ::TPMPARAMS>);
static_assert(same_shape<BITMAP, ::BITMAP>);
static_assert(offsetof(BITMAP, bmBits) == offsetof(::BITMAP, bmBits));
static_assert(same_shape<BITMAPINFOHEADER, ::BITMAPINFOHEADER>);
static_assert(same_shape<BITMAPV5HEADER, ::BITMAPV5HEADER>);
static_assert(same_shape<BITMAPINFO, ::BITMAPINFO>);
static_assert(same_shape<ICONINFO, ::ICONINFO>);
// Windows packs this header to bytes; it travels inside clipboard blocks, so only its bytes count.
static_assert(sizeof(DROPFILES) == sizeof(::DROPFILES) && offsetof(DROPFILES, fWide) == offsetof(::DROPFILES, fWide));
static_assert(same_shape<NOTIFYICONDATAW, ::NOTIFYICONDATAW>);
static_assert(offsetof(NOTIFYICONDATAW, uTimeout) == offsetof(::NOTIFYICONDATAW, uTimeout));
static_assert(offsetof(NOTIFYICONDATAW, hBalloonIcon) == offsetof(::NOTIFYICONDATAW, hBalloonIcon));
static_assert(same_shape<OPENFILENAMEW, ::OPENFILENAMEW>);
static_assert(offsetof(OPENFILENAMEW, FlagsEx) == offsetof(::OPENFILENAMEW, FlagsEx));
static_assert(same_shape<DATA_BLOB, ::DATA_BLOB>);
static_assert(same_shape<CRYPTPROTECT_PROMPTSTRUCT, ::CRYPTPROTECT_PROMPTSTRUCT>);
static_assert(same_shape<GUID, ::GUID>);
static_assert(same_shape<SECURITY_ATTRIBUTES, ::SECURITY_ATTRIBUTES>);
static_assert(same_shape<STARTUPINFOW, ::STARTUPINFOW>);
static_assert(offsetof(STARTUPINFOW, hStdError) == offsetof(::STARTUPINFOW, hStdError));
static_assert(same_shape<PROCESS_INFORMATION, ::PROCESS_INFORMATION>);

}  // namespace
}  // namespace quorbin::os
