#include "card/dpapi.hpp"

#include <fmt/format.h>

#include <array>
#include <memory>

#include "card/utf8_check.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/memory.hpp"
#include "os/win32/security.hpp"
#include "util/utf8.hpp"

namespace quorbin::card {
namespace {

constexpr os::DWORD kFacilityWin32Mask = 0x80070000;

// GetLastError() as the HRESULT of the Win32 facility (a value that already is an HRESULT stays).
os::DWORD last_error_hresult() {
  const os::DWORD code = os::GetLastError();
  if (static_cast<std::int32_t>(code) <= 0) return code;
  return (code & 0xFFFF) | kFacilityWin32Mask;
}

std::string system_message(os::DWORD code) {
  std::array<os::WCHAR, 512> buffer{};
  os::DWORD n = os::FormatMessageW(os::FORMAT_MESSAGE_FROM_SYSTEM | os::FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                   0, buffer.data(), static_cast<os::DWORD>(buffer.size()), nullptr);
  std::u16string_view text(buffer.data(), n);
  while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' ')) text.remove_suffix(1);
  return utf8::from_utf16_lossy(text);
}

// "{message} (0x8009000B)", or the code alone when the system has no text for it. The system
// describes a Win32-facility HRESULT by the text of its Win32 code.
std::string system_error_text() {
  const os::DWORD hr = last_error_hresult();
  std::string message = system_message(hr);
  if (message.empty() && (hr & 0xFFFF0000) == kFacilityWin32Mask) message = system_message(hr & 0xFFFF);
  return message.empty() ? fmt::format("0x{:08X}", hr) : fmt::format("{} (0x{:08X})", message, hr);
}

struct LocalFreeDeleter {
  void operator()(os::BYTE* p) const { os::LocalFree(p); }
};
using LocalBuffer = std::unique_ptr<os::BYTE, LocalFreeDeleter>;

// DPAPI wants a pointer even for an empty input.
os::DATA_BLOB input_blob(std::span<const std::uint8_t> bytes) {
  static std::uint8_t empty = 0;
  auto* data = bytes.empty() ? &empty : const_cast<std::uint8_t*>(bytes.data());
  return os::DATA_BLOB{static_cast<os::DWORD>(bytes.size()), data};
}

}  // namespace

Result<std::vector<std::uint8_t>> dpapi_encrypt(std::span<const std::uint8_t> secret) {
  os::DATA_BLOB in = input_blob(secret);
  os::DATA_BLOB out{0, nullptr};
  if (!os::CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, os::CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    std::string error = system_error_text();
    LocalBuffer release(out.pbData);
    return fail("CryptProtectData failed: {}", error);
  }
  LocalBuffer owned(out.pbData);
  if (out.pbData == nullptr || out.cbData == 0) return fail("DPAPI returned empty ciphertext");
  return std::vector<std::uint8_t>(out.pbData, out.pbData + out.cbData);
}

Result<std::string> dpapi_decrypt(std::span<const std::uint8_t> blob) {
  os::DATA_BLOB in = input_blob(blob);
  os::DATA_BLOB out{0, nullptr};
  if (!os::CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, os::CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    std::string error = system_error_text();
    LocalBuffer release(out.pbData);
    return fail("CryptUnprotectData failed: {}", error);
  }
  if (out.pbData == nullptr) return fail("DPAPI returned empty plaintext");
  LocalBuffer owned(out.pbData);
  return utf8_text(std::string_view(reinterpret_cast<const char*>(out.pbData), out.cbData));
}

}  // namespace quorbin::card
