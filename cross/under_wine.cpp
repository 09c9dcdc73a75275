// Asks the real ntdll whether it is Wine's.
#include "conformance/wine.hpp"
#include "os/win/native.hpp"

namespace quorbin::os::testing {

bool under_wine() {
  static const bool wine = [] {
    ::HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
  }();
  return wine;
}

}  // namespace quorbin::os::testing
