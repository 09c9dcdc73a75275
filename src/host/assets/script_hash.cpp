#include "host/assets/script_hash.hpp"

#include <array>
#include <cstdint>

#include <openssl/evp.h>

#include "util/base64.hpp"
#include "util/crash.hpp"

namespace quorbin::host {

std::string script_hash(std::string_view served) {
  std::array<std::uint8_t, 32> digest{};
  unsigned int length = 0;
  if (EVP_Digest(served.data(), served.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size()) {
    crash("SHA-256 failed");
  }
  return "'sha256-" + base64::encode(digest) + "'";
}

}  // namespace quorbin::host
