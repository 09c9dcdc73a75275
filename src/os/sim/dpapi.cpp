// CryptProtectData and CryptUnprotectData for the simulated current user, with Windows' errors:
// a blob sealed under another user's key (or a key that is gone) fails with NTE_BAD_KEY_STATE, a
// damaged blob or other entropy with ERROR_INVALID_DATA. Only the user scope exists here, so any
// flag but CRYPTPROTECT_UI_FORBIDDEN is refused. The journal records sizes and flags only.
#include <fmt/format.h>

#include <cstring>
#include <span>

#include "os/sim/dpapi_key.hpp"
#include "os/sim/dpapi_seal.hpp"
#include "os/sim/failure.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/known_folders.hpp"
#include "os/sim/security_control.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/memory.hpp"
#include "os/win32/security.hpp"
#include "util/log.hpp"

namespace quorbin::os {
namespace {

constexpr std::string_view kDpapiTarget = "quorbin_lib::os::sim::dpapi";

bool readable(const DATA_BLOB* blob) { return blob->cbData == 0 || blob->pbData != nullptr; }

// pbData may be NULL only for an empty blob; an input needs a pointer even then.
bool valid_arguments(const DATA_BLOB* in, const DATA_BLOB* entropy, LPVOID reserved, DWORD flags,
                     const DATA_BLOB* out) {
  return in != nullptr && in->pbData != nullptr && (entropy == nullptr || readable(entropy)) && reserved == nullptr &&
         (flags & ~CRYPTPROTECT_UI_FORBIDDEN) == 0 && out != nullptr;
}

std::span<const BYTE> bytes_of(const DATA_BLOB* blob) {
  if (blob == nullptr || blob->cbData == 0) return {};
  return {blob->pbData, blob->cbData};
}

std::string journal_args(const DATA_BLOB* in, const DATA_BLOB* entropy, DWORD flags) {
  return fmt::format("{} bytes, entropy {}, {:#x}", in ? in->cbData : 0, entropy ? "given" : "NULL", flags);
}

Result<sim::UserKey> current_user_key(bool create) {
  auto folder = sim::local_app_data_folder();
  if (!folder) return std::unexpected(folder.error());
  auto file = sim::user_key_file(*folder, sim::current_user());
  return create ? sim::obtain_user_key(file) : sim::read_user_key(file);
}

// A LocalAlloc copy of `bytes`; NULL (with LocalAlloc's error) when memory runs out.
BYTE* local_copy(const void* bytes, std::size_t size) {
  auto* out = static_cast<BYTE*>(LocalAlloc(LMEM_FIXED, size));
  if (out != nullptr && size > 0) std::memcpy(out, bytes, size);
  return out;
}

}  // namespace

BOOL CryptProtectData(DATA_BLOB* pDataIn, LPCWSTR szDataDescr, DATA_BLOB* pOptionalEntropy, LPVOID pvReserved,
                      CRYPTPROTECT_PROMPTSTRUCT*, DWORD dwFlags, DATA_BLOB* pDataOut) {
  if (sim::enter("CryptProtectData", journal_args(pDataIn, pOptionalEntropy, dwFlags))) return FALSE;
  if (!valid_arguments(pDataIn, pOptionalEntropy, pvReserved, dwFlags, pDataOut)) return sim::failed(ERROR_INVALID_PARAMETER, FALSE);
  *pDataOut = DATA_BLOB{0, nullptr};
  auto key = current_user_key(true);
  if (!key) {
    log::warn(kDpapiTarget, "simulated DPAPI: no key for user {}: {}", sim::current_user(), key.error().message);
    return sim::failed(static_cast<DWORD>(NTE_BAD_KEY_STATE), FALSE);
  }
  const std::u16string_view description = szDataDescr ? std::u16string_view(szDataDescr) : std::u16string_view();
  const std::vector<BYTE> blob = sim::seal(*key, description, bytes_of(pDataIn), bytes_of(pOptionalEntropy));
  BYTE* out = local_copy(blob.data(), blob.size());
  if (out == nullptr) return FALSE;
  *pDataOut = DATA_BLOB{static_cast<DWORD>(blob.size()), out};
  return TRUE;
}

BOOL CryptUnprotectData(DATA_BLOB* pDataIn, LPWSTR* ppszDataDescr, DATA_BLOB* pOptionalEntropy, LPVOID pvReserved,
                        CRYPTPROTECT_PROMPTSTRUCT*, DWORD dwFlags, DATA_BLOB* pDataOut) {
  if (sim::enter("CryptUnprotectData", journal_args(pDataIn, pOptionalEntropy, dwFlags))) return FALSE;
  if (!valid_arguments(pDataIn, pOptionalEntropy, pvReserved, dwFlags, pDataOut)) return sim::failed(ERROR_INVALID_PARAMETER, FALSE);
  *pDataOut = DATA_BLOB{0, nullptr};
  if (ppszDataDescr) *ppszDataDescr = nullptr;
  const std::span<const BYTE> blob = bytes_of(pDataIn);
  auto sealed_by = sim::sealing_key_id(blob);
  if (!sealed_by) return sim::failed(ERROR_INVALID_DATA, FALSE);
  // A user without a key has sealed nothing: the blob is someone else's.
  auto key = current_user_key(false);
  if (!key || key->id != *sealed_by) return sim::failed(static_cast<DWORD>(NTE_BAD_KEY_STATE), FALSE);
  auto opened = sim::unseal(*key, blob, bytes_of(pOptionalEntropy));
  if (!opened) return sim::failed(ERROR_INVALID_DATA, FALSE);

  const auto& data = opened->data.bytes;
  BYTE* out = local_copy(data.data(), data.size());
  if (out == nullptr) return FALSE;
  if (ppszDataDescr) {
    const std::u16string& text = opened->description;
    auto* description = reinterpret_cast<LPWSTR>(local_copy(text.c_str(), (text.size() + 1) * sizeof(WCHAR)));
    if (description == nullptr) {
      LocalFree(out);
      return FALSE;
    }
    *ppszDataDescr = description;
  }
  *pDataOut = DATA_BLOB{static_cast<DWORD>(data.size()), out};
  return TRUE;
}

}  // namespace quorbin::os
