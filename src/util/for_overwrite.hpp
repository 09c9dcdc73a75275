#pragma once
// A vector whose resize leaves new elements uninitialised, for buffers of many megabytes that
// are written in full right after they are made: filling them with zeros first costs a pass
// over all of memory that nobody reads. An explicit value (`ForOverwrite<T> v(n, 0)`) still fills.
#include <memory>
#include <type_traits>
#include <vector>

namespace quorbin::util {

template <class T>
struct DefaultInitAllocator : std::allocator<T> {
  static_assert(std::is_trivially_default_constructible_v<T>);
  template <class U>
  struct rebind {
    using other = DefaultInitAllocator<U>;
  };
  DefaultInitAllocator() = default;
  template <class U>
  DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}

  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

template <class T>
using ForOverwrite = std::vector<T, DefaultInitAllocator<T>>;

}  // namespace quorbin::util
