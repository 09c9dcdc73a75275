#include "os/sim/dpapi_seal.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "os/win32/random.hpp"
#include "util/crash.hpp"

namespace quorbin::os::sim {
namespace {

constexpr std::array<BYTE, 4> kMagic = {'Q', 'D', 'P', '1'};
constexpr std::size_t kIdSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kHeaderSize = kMagic.size() + kIdSize + kNonceSize;
// EVP takes int lengths; longer inputs go through in pieces.
constexpr std::size_t kChunk = std::size_t{1} << 30;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Context new_context() {
  Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) crash("simulated DPAPI: no cipher context");
  return ctx;
}

// Feeds the associated data: the blob's header, then the entropy.
bool authenticate(EVP_CIPHER_CTX* ctx, bool encrypting, std::span<const BYTE> header, std::span<const BYTE> entropy) {
  for (auto part : {header, entropy})
    for (std::size_t at = 0; at < part.size(); at += kChunk) {
      int ignored = 0;
      const int n = static_cast<int>(std::min(kChunk, part.size() - at));
      const int ok = encrypting ? EVP_EncryptUpdate(ctx, nullptr, &ignored, part.data() + at, n)
                                : EVP_DecryptUpdate(ctx, nullptr, &ignored, part.data() + at, n);
      if (ok != 1) return false;
    }
  return true;
}

bool transform(EVP_CIPHER_CTX* ctx, bool encrypting, std::span<const BYTE> in, BYTE* out) {
  for (std::size_t at = 0; at < in.size(); at += kChunk) {
    int written = 0;
    const int n = static_cast<int>(std::min(kChunk, in.size() - at));
    const int ok = encrypting ? EVP_EncryptUpdate(ctx, out + at, &written, in.data() + at, n)
                              : EVP_DecryptUpdate(ctx, out + at, &written, in.data() + at, n);
    if (ok != 1 || written != n) return false;
  }
  return true;
}

}  // namespace

SecretBytes::~SecretBytes() { OPENSSL_cleanse(bytes.data(), bytes.size()); }

std::vector<BYTE> seal(const UserKey& key, std::u16string_view description, std::span<const BYTE> data,
                       std::span<const BYTE> entropy) {
  SecretBytes record;
  const auto description_bytes = static_cast<std::uint32_t>(description.size() * sizeof(char16_t));
  record.bytes.resize(4 + description_bytes + data.size());
  std::memcpy(record.bytes.data(), &description_bytes, 4);
  if (description_bytes > 0) std::memcpy(record.bytes.data() + 4, description.data(), description_bytes);
  if (!data.empty()) std::memcpy(record.bytes.data() + 4 + description_bytes, data.data(), data.size());

  std::vector<BYTE> blob(kHeaderSize + record.bytes.size() + kTagSize);
  std::copy(kMagic.begin(), kMagic.end(), blob.begin());
  std::copy(key.id.begin(), key.id.end(), blob.begin() + kMagic.size());
  BYTE* nonce = blob.data() + kMagic.size() + kIdSize;
  ProcessPrng(nonce, kNonceSize);

  Context ctx = new_context();
  int ignored = 0;
  const bool ok = EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.secret.data(), nonce) == 1 &&
                  authenticate(ctx.get(), true, {blob.data(), kHeaderSize}, entropy) &&
                  transform(ctx.get(), true, record.bytes, blob.data() + kHeaderSize) &&
                  EVP_EncryptFinal_ex(ctx.get(), nullptr, &ignored) == 1 &&
                  EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, blob.data() + blob.size() - kTagSize) == 1;
  if (!ok) crash("simulated DPAPI: AES-256-GCM sealing failed");
  return blob;
}

std::optional<std::array<BYTE, 16>> sealing_key_id(std::span<const BYTE> blob) {
  if (blob.size() < kHeaderSize + 4 + kTagSize || !std::equal(kMagic.begin(), kMagic.end(), blob.begin()))
    return std::nullopt;
  std::array<BYTE, 16> id{};
  std::copy_n(blob.begin() + kMagic.size(), kIdSize, id.begin());
  return id;
}

Result<Unsealed> unseal(const UserKey& key, std::span<const BYTE> blob, std::span<const BYTE> entropy) {
  auto id = sealing_key_id(blob);
  if (!id || *id != key.id) return fail("not a blob of this key");
  const std::span<const BYTE> sealed = blob.subspan(kHeaderSize, blob.size() - kHeaderSize - kTagSize);
  std::array<BYTE, kTagSize> tag{};
  std::copy_n(blob.end() - kTagSize, kTagSize, tag.begin());

  SecretBytes record;
  record.bytes.resize(sealed.size());
  Context ctx = new_context();
  int ignored = 0;
  const bool ok =
      EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.secret.data(), blob.data() + kMagic.size() + kIdSize) == 1 &&
      authenticate(ctx.get(), false, blob.first(kHeaderSize), entropy) &&
      transform(ctx.get(), false, sealed, record.bytes.data()) &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
      EVP_DecryptFinal_ex(ctx.get(), nullptr, &ignored) == 1;
  if (!ok) return fail("the blob does not authenticate");

  std::uint32_t description_bytes = 0;
  std::memcpy(&description_bytes, record.bytes.data(), 4);
  if (description_bytes % 2 != 0 || description_bytes > record.bytes.size() - 4) return fail("damaged record");
  Unsealed out;
  out.description.resize(description_bytes / 2);
  if (description_bytes > 0) std::memcpy(out.description.data(), record.bytes.data() + 4, description_bytes);
  out.data.bytes.assign(record.bytes.begin() + 4 + description_bytes, record.bytes.end());
  return out;
}

}  // namespace quorbin::os::sim
