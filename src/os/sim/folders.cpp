// The Windows folder, the known folders and the environment. Known folders are the Linux
// folders of known_folders.hpp, given as UTF-16 text; the Windows folder keeps its Windows name,
// since nothing reads files from it.
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

#include "os/sim/failure.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/known_folders.hpp"
#include "os/sim/wide_out.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/shell.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"
#include "util/utf8.hpp"

namespace quorbin::os {
namespace {

constexpr std::u16string_view kWindowsDirectory = u"C:\\Windows";
constexpr std::string_view kFoldersTarget = "quorbin_lib::os::sim::folders";

// Blocks handed out as task memory, so that CoTaskMemFree can tell them from anything else.
struct TaskMemory {
  std::mutex mutex;
  std::set<void*> blocks;
};

TaskMemory& task_memory() {
  static auto* m = new TaskMemory;
  return *m;
}

PWSTR task_string(std::u16string_view text) {
  auto* out = new (std::nothrow) WCHAR[text.size() + 1];
  if (out == nullptr) return nullptr;
  std::copy(text.begin(), text.end(), out);
  out[text.size()] = u'\0';
  std::lock_guard lock(task_memory().mutex);
  task_memory().blocks.insert(out);
  return out;
}

std::string guid_text(const GUID& g) {
  return fmt::format("{{{:08X}-{:04X}-{:04X}-{:02X}{:02X}-{:02X}{:02X}{:02X}{:02X}{:02X}{:02X}}}", g.Data1, g.Data2,
                     g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
                     g.Data4[7]);
}

}  // namespace

HRESULT SHGetKnownFolderPath(REFKNOWNFOLDERID rfid, DWORD dwFlags, HANDLE hToken, PWSTR* ppszPath) {
  const bool injected =
      sim::enter("SHGetKnownFolderPath", fmt::format("{}, {:#x}, {}", guid_text(rfid), dwFlags, sim::arg(hToken)));
  if (ppszPath == nullptr) return E_INVALIDARG;
  *ppszPath = nullptr;
  if (injected) return E_FAIL;
  Result<std::filesystem::path> folder = rfid == FOLDERID_RoamingAppData ? sim::roaming_app_data_folder()
                                         : rfid == FOLDERID_LocalAppData ? sim::local_app_data_folder()
                                                                         : fail("not a known folder");
  if (!folder) {
    // An unknown folder id is the caller's mistake; a folder that cannot be resolved is the machine's.
    if (rfid != FOLDERID_RoamingAppData && rfid != FOLDERID_LocalAppData) return E_INVALIDARG;
    log::warn(kFoldersTarget, "SHGetKnownFolderPath: {}", folder.error().message);
    return E_FAIL;
  }
  *ppszPath = task_string(utf8::to_utf16(folder->string()));
  return *ppszPath ? S_OK : E_FAIL;
}

void CoTaskMemFree(LPVOID pv) {
  // Freeing cannot fail, so an injected failure only shows in the journal.
  sim::enter("CoTaskMemFree", sim::arg(pv));
  if (pv == nullptr) return;
  {
    std::lock_guard lock(task_memory().mutex);
    // Freeing anything else corrupts the real heap; here it is caught as the bug it is.
    if (task_memory().blocks.erase(pv) == 0) crash("CoTaskMemFree: not a block of task memory");
  }
  delete[] static_cast<WCHAR*>(pv);
}

UINT GetWindowsDirectoryW(LPWSTR lpBuffer, UINT uSize) {
  if (sim::enter("GetWindowsDirectoryW", fmt::format("{}", uSize))) return 0;
  return sim::copy_to_buffer(kWindowsDirectory, lpBuffer, uSize);
}

DWORD GetEnvironmentVariableW(LPCWSTR lpName, LPWSTR lpBuffer, DWORD nSize) {
  const std::string name = lpName ? utf8::from_utf16_lossy(lpName) : std::string();
  if (sim::enter("GetEnvironmentVariableW", fmt::format("{}, {}", name, nSize))) return 0;
  if (lpName == nullptr) return sim::failed<DWORD>(ERROR_INVALID_PARAMETER, 0);
  const char* value = std::getenv(name.c_str());
  // Windows has no empty variables: setting one to nothing removes it.
  if (value == nullptr || *value == '\0') return sim::failed<DWORD>(ERROR_ENVVAR_NOT_FOUND, 0);
  return sim::copy_to_buffer(utf8::to_utf16(value), lpBuffer, nSize);
}

}  // namespace quorbin::os
