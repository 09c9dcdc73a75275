// Windows: the system's own file calls, whose failures keep the system's code. The C library
// folds them into errno, where a sharing violation (another program has the file open) and a
// missing folder become "Permission denied" and "No such file or directory".
#include "util/file_access.hpp"

#include <windows.h>

#include <algorithm>
#include <array>
#include <memory>

#include "util/os_error_form.hpp"

namespace quorbin::util {
namespace {

// The calling thread's last error in the program's form; called first thing after the call that
// failed, before anything else can change it.
std::string last_error_text() {
  const DWORD code = ::GetLastError();
  std::array<wchar_t, 512> buffer{};
  const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                   buffer.data(), static_cast<DWORD>(buffer.size()), nullptr);
  return os_error_form(code, std::u16string_view(reinterpret_cast<const char16_t*>(buffer.data()), n));
}

struct HandleCloser {
  void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// Shared for reading and writing, as the C library opens files, so that other programs may go on
// using a file while the program has it open.
Result<Handle> open_shared(const std::filesystem::path& path, DWORD access, DWORD disposition) {
  HANDLE handle = ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return fail(last_error_text());
  return Handle(handle);
}

}  // namespace

Result<std::string> read_file_up_to(const std::filesystem::path& path, std::uint64_t limit) {
  auto file = open_shared(path, GENERIC_READ, OPEN_EXISTING);
  if (!file) return std::unexpected(std::move(file.error()));
  std::string bytes;
  std::array<char, 1 << 16> buffer{};
  while (bytes.size() <= limit) {
    DWORD n = 0;
    if (!::ReadFile(file->get(), buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr))
      return fail(last_error_text());
    if (n == 0) break;
    bytes.append(buffer.data(), n);
  }
  return bytes;
}

Result<> write_file(const std::filesystem::path& path, std::string_view bytes) {
  auto file = open_shared(path, GENERIC_WRITE, CREATE_ALWAYS);
  if (!file) return std::unexpected(std::move(file.error()));
  while (!bytes.empty()) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::size_t{1} << 30));
    DWORD n = 0;
    if (!::WriteFile(file->get(), bytes.data(), chunk, &n, nullptr)) return fail(last_error_text());
    bytes.remove_prefix(n);
  }
  if (!::CloseHandle(file->release())) return fail(last_error_text());
  return {};
}

Result<> rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED))
    return fail(last_error_text());
  return {};
}

}  // namespace quorbin::util
