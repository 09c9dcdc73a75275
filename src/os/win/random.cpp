#include "os/win/native.hpp"

#include <bcrypt.h>

namespace quorbin::os {

namespace {

using ProcessPrngFn = ::BOOL(WINAPI*)(::PBYTE, ::SIZE_T);

// Windows 10 and later have ProcessPrng; older systems (and Wine 8) only have BCryptGenRandom,
// which draws from the same system generator.
ProcessPrngFn find_process_prng() {
  ::HMODULE module = ::LoadLibraryW(L"bcryptprimitives.dll");
  if (!module) return nullptr;
  return reinterpret_cast<ProcessPrngFn>(reinterpret_cast<void*>(::GetProcAddress(module, "ProcessPrng")));
}

BOOL generate_with_bcrypt(PBYTE pbData, SIZE_T cbData) {
  // BCryptGenRandom takes a ULONG count: large requests go in pieces.
  constexpr SIZE_T kMaxChunk = 0x7FFFFFFF;
  while (cbData > 0) {
    ULONG chunk = static_cast<ULONG>(cbData < kMaxChunk ? cbData : kMaxChunk);
    if (!BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, pbData, chunk, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) return FALSE;
    pbData += chunk;
    cbData -= chunk;
  }
  return TRUE;
}

}  // namespace

BOOL ProcessPrng(PBYTE pbData, SIZE_T cbData) {
  static const ProcessPrngFn process_prng = find_process_prng();
  if (process_prng) return process_prng(pbData, cbData);
  return generate_with_bcrypt(pbData, cbData);
}

}  // namespace quorbin::os
