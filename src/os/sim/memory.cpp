// Memory blocks keep Windows' handle rules: a fixed block's handle is its address, a moveable
// block's handle is a separate token that GlobalLock turns into an address, and every call on a
// handle that is not a live block fails with ERROR_INVALID_HANDLE instead of touching memory.
#include "os/win32/memory.hpp"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "os/sim/journal.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os {
namespace {

struct Block {
  std::unique_ptr<BYTE[]> data;
  SIZE_T size = 0;
  bool moveable = false;
  bool discarded = false;  // a moveable block of size 0
  UINT locks = 0;
};

struct Heap {
  std::mutex mutex;
  std::map<HANDLE, std::unique_ptr<Block>> blocks;
};

Heap& heap() {
  static auto* h = new Heap;
  return *h;
}

HANDLE allocate(UINT flags, SIZE_T bytes) {
  auto block = std::make_unique<Block>();
  block->moveable = (flags & GMEM_MOVEABLE) != 0;
  block->discarded = block->moveable && bytes == 0;
  block->size = bytes;
  // One byte at least, so that a fixed block of size 0 still has a unique address.
  block->data.reset(new (std::nothrow) BYTE[bytes == 0 ? 1 : bytes]);
  if (!block->data) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (flags & GMEM_ZEROINIT) std::memset(block->data.get(), 0, bytes == 0 ? 1 : bytes);
  HANDLE handle = block->moveable ? static_cast<HANDLE>(block.get()) : static_cast<HANDLE>(block->data.get());
  std::lock_guard lock(heap().mutex);
  heap().blocks.emplace(handle, std::move(block));
  return handle;
}

HANDLE release(HANDLE handle) {
  std::lock_guard lock(heap().mutex);
  if (heap().blocks.erase(handle) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return handle;
  }
  return nullptr;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
  if (sim::enter("GlobalAlloc", std::to_string(dwBytes))) return nullptr;
  return allocate(uFlags, dwBytes);
}

LPVOID GlobalLock(HGLOBAL hMem) {
  std::lock_guard lock(heap().mutex);
  auto it = heap().blocks.find(hMem);
  if (it == heap().blocks.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  Block& b = *it->second;
  if (b.discarded) {
    SetLastError(ERROR_SUCCESS);
    return nullptr;
  }
  if (b.moveable) ++b.locks;
  return b.data.get();
}

BOOL GlobalUnlock(HGLOBAL hMem) {
  std::lock_guard lock(heap().mutex);
  auto it = heap().blocks.find(hMem);
  if (it == heap().blocks.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  Block& b = *it->second;
  if (!b.moveable) return TRUE;  // fixed blocks are always locked
  if (b.locks == 0) {
    SetLastError(ERROR_NOT_LOCKED);
    return FALSE;
  }
  if (--b.locks > 0) return TRUE;
  SetLastError(ERROR_SUCCESS);
  return FALSE;
}

SIZE_T GlobalSize(HGLOBAL hMem) {
  std::lock_guard lock(heap().mutex);
  auto it = heap().blocks.find(hMem);
  if (it == heap().blocks.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return it->second->size;
}

HGLOBAL GlobalFree(HGLOBAL hMem) { return release(hMem); }

HLOCAL LocalAlloc(UINT uFlags, SIZE_T uBytes) {
  if (sim::enter("LocalAlloc", std::to_string(uBytes))) return nullptr;
  return allocate(uFlags, uBytes);
}

HLOCAL LocalFree(HLOCAL hMem) { return hMem == nullptr ? nullptr : release(hMem); }

}  // namespace quorbin::os
