#include "os/win32/errors.hpp"

#include <algorithm>
#include <string>
#include <string_view>


namespace quorbin::os {
namespace {

thread_local DWORD last_error = ERROR_SUCCESS;

// The system's English texts for the codes the program can meet.
std::string_view message_for(DWORD code) {
  switch (code) {
    case ERROR_SUCCESS: return "The operation completed successfully.";
    case ERROR_FILE_NOT_FOUND: return "The system cannot find the file specified.";
    case ERROR_ACCESS_DENIED: return "Access is denied.";
    case ERROR_INVALID_HANDLE: return "The handle is invalid.";
    case ERROR_NOT_ENOUGH_MEMORY: return "Not enough memory resources are available to process this command.";
    case ERROR_INVALID_DATA: return "The data is invalid.";
    case ERROR_INVALID_PARAMETER: return "The parameter is incorrect.";
    case ERROR_INSUFFICIENT_BUFFER: return "The data area passed to a system call is too small.";
    case ERROR_INVALID_FLAGS: return "Invalid flags.";
    case ERROR_NOT_LOCKED: return "The segment is already unlocked.";
    case ERROR_NO_UNICODE_TRANSLATION:
      return "No mapping for the Unicode character exists in the target multi-byte code page.";
    case ERROR_INVALID_WINDOW_HANDLE: return "Invalid window handle.";
    case ERROR_INVALID_MENU_HANDLE: return "Invalid menu handle.";
    case ERROR_WINDOW_OF_OTHER_THREAD: return "Invalid window; it belongs to other thread.";
    case ERROR_HOTKEY_ALREADY_REGISTERED: return "Hot key is already registered.";
    case ERROR_CLASS_ALREADY_EXISTS: return "Class already exists.";
    case ERROR_CLASS_DOES_NOT_EXIST: return "Class does not exist.";
    case ERROR_CLIPBOARD_NOT_OPEN: return "Thread does not have a clipboard open.";
    case ERROR_HOTKEY_NOT_REGISTERED: return "Hot key is not registered.";
    case ERROR_INVALID_THREAD_ID: return "Invalid thread identifier.";
    case ERROR_INVALID_NAME: return "The filename, directory name, or volume label syntax is incorrect.";
    case ERROR_MOD_NOT_FOUND: return "The specified module could not be found.";
    case ERROR_MORE_DATA: return "More data is available.";
    case ERROR_NOACCESS: return "Invalid access to memory location.";
    case ERROR_INVALID_HOOK_HANDLE: return "Invalid hook handle.";
    case ERROR_CANNOT_FIND_WND_CLASS: return "Cannot find window class.";
    case ERROR_CLASS_HAS_WINDOWS: return "Class still has open windows.";
    case ERROR_INVALID_INDEX: return "Invalid index.";
    case ERROR_INVALID_HOOK_FILTER: return "Invalid hook procedure type.";
    case ERROR_INVALID_FILTER_PROC: return "Invalid hook procedure.";
    case ERROR_HOOK_NEEDS_HMOD: return "Cannot set nonlocal hook without a module handle.";
    case ERROR_INVALID_MONITOR_HANDLE: return "Invalid monitor handle.";
    case ERROR_NOT_ENOUGH_QUOTA: return "Not enough quota is available to process this command.";
    case ERROR_ENVVAR_NOT_FOUND: return "The system could not find the environment option that was entered.";
    case static_cast<DWORD>(NTE_BAD_KEY_STATE): return "Key not valid for use in specified state.";
    default: return {};
  }
}

}  // namespace

DWORD GetLastError() { return last_error; }

void SetLastError(DWORD dwErrCode) { last_error = dwErrCode; }

DWORD FormatMessageW(DWORD dwFlags, LPCVOID, DWORD dwMessageId, DWORD, LPWSTR lpBuffer, DWORD nSize, void*) {
  if ((dwFlags & FORMAT_MESSAGE_FROM_SYSTEM) == 0 || lpBuffer == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string_view text = message_for(dwMessageId);
  if (text.empty()) {
    // Windows' answer for a code it has no text for.
    SetLastError(ERROR_MR_MID_NOT_FOUND);
    return 0;
  }
  // Windows ends system messages with "\r\n"; callers strip it.
  std::u16string out(text.begin(), text.end());
  out += u"\r\n";
  if (out.size() + 1 > nSize) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::copy(out.begin(), out.end(), lpBuffer);
  lpBuffer[out.size()] = 0;
  return static_cast<DWORD>(out.size());
}

}  // namespace quorbin::os
