#pragma once
// The backup's protected section: AES-256-GCM under a key that PBKDF2-HMAC-SHA256 derives from
// the passphrase, with a fresh salt and nonce for every seal.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backup/document.hpp"
#include "util/error.hpp"

namespace quorbin::backup {

inline constexpr std::string_view BACKUP_ALGORITHM = "AES-256-GCM/PBKDF2-SHA256";
inline constexpr std::uint32_t EXPORT_ITERATIONS = 600'000;
// Files may name their own count; anything above this could keep an import busy for minutes, so
// such a file is refused as malformed before any derivation.
inline constexpr std::uint32_t MAX_ITERATIONS = 10'000'000;
inline constexpr std::size_t SALT_BYTES = 16;
inline constexpr std::size_t NONCE_BYTES = 12;
inline constexpr std::size_t TAG_BYTES = 16;
inline constexpr std::size_t KEY_BYTES = 32;

struct BackupCryptoError {
  enum class Kind { Rng, Encrypt, Decrypt, Base64, Format };
  Kind kind;
  std::string detail;

  // "rng: {}", "encrypt: {}", "decrypt: {}", "base64: {}" or "format: {}".
  std::string message() const;
};

template <class T>
using CryptoResult = std::expected<T, BackupCryptoError>;

// Fills the span with random bytes, or fails with the source's text.
using RandomSource = std::function<Result<void>(std::span<std::uint8_t>)>;
// The operating system's generator.
RandomSource system_random();

using Key = std::array<std::uint8_t, KEY_BYTES>;

// PBKDF2-HMAC-SHA256 with one 32-byte block; 0 iterations run one round like 1.
CryptoResult<Key> derive_key(std::string_view passphrase, std::span<const std::uint8_t> salt, std::uint32_t iterations);
// Ciphertext followed by the 16-byte tag; no associated data.
CryptoResult<std::vector<std::uint8_t>> aes_gcm_seal(const Key& key, std::span<const std::uint8_t> nonce,
                                                     std::span<const std::uint8_t> plaintext);
CryptoResult<std::vector<std::uint8_t>> aes_gcm_open(const Key& key, std::span<const std::uint8_t> nonce,
                                                     std::span<const std::uint8_t> sealed);

// Salt, then nonce, from `random`; EXPORT_ITERATIONS rounds.
CryptoResult<EncryptedBlob> seal(std::string_view passphrase, std::string_view plaintext,
                                 const RandomSource& random = system_random());
// The checks in order: algorithm, the three decodes, salt and nonce lengths, the iteration
// bound, then derivation and authentication.
CryptoResult<std::vector<std::uint8_t>> open(std::string_view passphrase, const EncryptedBlob& blob);

}  // namespace quorbin::backup
