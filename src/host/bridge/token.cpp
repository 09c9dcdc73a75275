#include "host/bridge/token.hpp"

#include <array>

#include <openssl/crypto.h>

#include "os/win32/random.hpp"
#include "util/crash.hpp"

namespace quorbin::host::bridge {

std::string new_token() {
  std::array<os::BYTE, 32> bytes{};
  if (!os::ProcessPrng(bytes.data(), bytes.size())) crash("the system's random source failed");
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (os::BYTE b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0xF];
  }
  return hex;
}

bool same_token(std::string_view shown, std::string_view token) {
  return !token.empty() && shown.size() == token.size() && CRYPTO_memcmp(shown.data(), token.data(), token.size()) == 0;
}

}  // namespace quorbin::host::bridge
