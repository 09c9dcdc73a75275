#pragma once
// The simulated DPAPI blob: the magic "QDP1", the id of the key that sealed it (16 bytes), a
// fresh nonce (12 bytes), then the AES-256-GCM ciphertext of the sealed record and its 16-byte
// tag. The record is the description's length in bytes (4, little-endian), the description in
// UTF-16 and the data. Magic, key id, nonce and the optional entropy are authenticated with it,
// so a blob opens only under the same key and entropy, and any changed byte fails it.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "os/sim/dpapi_key.hpp"
#include "util/error.hpp"

namespace quorbin::os::sim {

// Plain data that is wiped when it goes away.
struct SecretBytes {
  std::vector<BYTE> bytes;
  SecretBytes() = default;
  SecretBytes(const SecretBytes&) = default;
  SecretBytes& operator=(const SecretBytes&) = default;
  ~SecretBytes();
};

std::vector<BYTE> seal(const UserKey& key, std::u16string_view description, std::span<const BYTE> data,
                       std::span<const BYTE> entropy);

// The id of the key that sealed `blob`; nullopt when it is too short or not such a blob.
std::optional<std::array<BYTE, 16>> sealing_key_id(std::span<const BYTE> blob);

struct Unsealed {
  std::u16string description;
  SecretBytes data;
};

// Fails when the blob is damaged, or was sealed under another key or other entropy.
Result<Unsealed> unseal(const UserKey& key, std::span<const BYTE> blob, std::span<const BYTE> entropy);

}  // namespace quorbin::os::sim
