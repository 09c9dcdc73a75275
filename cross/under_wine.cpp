// Asks the real ntdll whether it is Wine's, and the real system for its ANSI code page.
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

unsigned ansi_code_page() { return ::GetACP(); }

}  // namespace quorbin::os::testing
