#include "os/sim/blocks.hpp"

#include <cstring>

#include "os/sim/journal.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/memory.hpp"

namespace quorbin::os::sim {
namespace {

class KeepLastError {
 public:
  KeepLastError() : saved_(GetLastError()) {}
  ~KeepLastError() { SetLastError(saved_); }
  KeepLastError(const KeepLastError&) = delete;
  KeepLastError& operator=(const KeepLastError&) = delete;

 private:
  DWORD saved_;
};

}  // namespace

bool is_block(HANDLE handle) {
  KeepLastError keep;
  void* p = GlobalLock(handle);
  if (p) GlobalUnlock(handle);
  return p != nullptr;
}

std::optional<std::vector<BYTE>> read_block(HANDLE handle) {
  KeepLastError keep;
  auto* p = static_cast<const BYTE*>(GlobalLock(handle));
  if (!p) return std::nullopt;
  std::vector<BYTE> bytes(p, p + GlobalSize(handle));
  GlobalUnlock(handle);
  return bytes;
}

HANDLE new_block(std::span<const BYTE> bytes) {
  KeepLastError keep;
  Unjournaled quiet;
  HANDLE handle = GlobalAlloc(bytes.empty() ? GMEM_FIXED : GMEM_MOVEABLE, bytes.size());
  if (!handle) return nullptr;
  if (!bytes.empty()) {
    std::memcpy(GlobalLock(handle), bytes.data(), bytes.size());
    GlobalUnlock(handle);
  }
  return handle;
}

void free_block(HANDLE handle) {
  KeepLastError keep;
  GlobalFree(handle);
}

}  // namespace quorbin::os::sim
