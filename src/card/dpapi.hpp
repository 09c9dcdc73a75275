#pragma once
// Protection of vault secrets for the current Windows user (DPAPI, user scope, no UI, no
// entropy). A blob opens only for the same user, normally on the same machine.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "util/error.hpp"

namespace quorbin::card {

// Failures: "CryptProtectData failed: {}" (the system error), "DPAPI returned empty ciphertext".
Result<std::vector<std::uint8_t>> dpapi_encrypt(std::span<const std::uint8_t> secret);
// Failures: "CryptUnprotectData failed: {}", "DPAPI returned empty plaintext", or the UTF-8
// error of a plaintext that is not text.
Result<std::string> dpapi_decrypt(std::span<const std::uint8_t> blob);

}  // namespace quorbin::card
