#include "os/win/native.hpp"

#include <commdlg.h>

namespace quorbin::os {

using win::cast;

BOOL GetOpenFileNameW(LPOPENFILENAMEW unnamedParam1) { return ::GetOpenFileNameW(cast<::LPOPENFILENAMEW>(unnamedParam1)); }
BOOL GetSaveFileNameW(LPOPENFILENAMEW unnamedParam1) { return ::GetSaveFileNameW(cast<::LPOPENFILENAMEW>(unnamedParam1)); }
DWORD CommDlgExtendedError() { return ::CommDlgExtendedError(); }

int MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
  return ::MessageBoxW(cast<::HWND>(hWnd), win::wide(lpText), win::wide(lpCaption), uType);
}

}  // namespace quorbin::os
