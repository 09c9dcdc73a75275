#include "backup/crypto.hpp"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

#include <fmt/format.h>

#include <memory>

#include "os/win32/random.hpp"
#include "util/base64.hpp"

namespace quorbin::backup {
namespace {

// One text for every refusal to open, so a wrong passphrase and an altered file cannot be told
// apart.
constexpr std::string_view kOpenError = "authentication failed";
constexpr std::string_view kSealError = "encryption failed";
// Sealing more than this would run GCM's 32-bit block counter round.
constexpr std::uint64_t kMaxPlaintext = std::uint64_t{1} << 36;

struct CipherDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

std::unexpected<BackupCryptoError> crypto_fail(BackupCryptoError::Kind kind, std::string detail) {
  return std::unexpected(BackupCryptoError{kind, std::move(detail)});
}

std::string openssl_error() {
  unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "unknown OpenSSL failure";
  std::array<char, 256> text{};
  ERR_error_string_n(code, text.data(), text.size());
  return text.data();
}

CipherContext gcm_context(const Key& key, std::span<const std::uint8_t> nonce, bool encrypt) {
  CipherContext ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return ctx;
  const int enc = encrypt ? 1 : 0;
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, enc) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(nonce.size()), nullptr) != 1 ||
      EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce.data(), enc) != 1)
    ctx.reset();
  return ctx;
}

// OpenSSL takes int lengths; larger inputs go in pieces.
bool cipher_update(EVP_CIPHER_CTX* ctx, std::span<const std::uint8_t> in, std::uint8_t* out) {
  constexpr std::size_t kChunk = 1 << 30;
  for (std::size_t done = 0; done < in.size();) {
    const std::size_t n = std::min(kChunk, in.size() - done);
    int written = 0;
    if (EVP_CipherUpdate(ctx, out + done, &written, in.data() + done, int(n)) != 1) return false;
    done += n;
  }
  return true;
}

CryptoResult<std::vector<std::uint8_t>> decode_field(std::string_view text) {
  auto bytes = base64::decode(text);
  if (!bytes) return crypto_fail(BackupCryptoError::Kind::Base64, bytes.error().message);
  return std::move(*bytes);
}

}  // namespace

std::string BackupCryptoError::message() const {
  switch (kind) {
    case Kind::Rng: return fmt::format("rng: {}", detail);
    case Kind::Encrypt: return fmt::format("encrypt: {}", detail);
    case Kind::Decrypt: return fmt::format("decrypt: {}", detail);
    case Kind::Base64: return fmt::format("base64: {}", detail);
    case Kind::Format: return fmt::format("format: {}", detail);
  }
  return detail;
}

RandomSource system_random() {
  return [](std::span<std::uint8_t> out) -> Result<void> {
    if (!os::ProcessPrng(out.data(), out.size())) return fail("ProcessPrng failed");
    return {};
  };
}

CryptoResult<Key> derive_key(std::string_view passphrase, std::span<const std::uint8_t> salt, std::uint32_t iterations) {
  std::unique_ptr<EVP_KDF, decltype(&EVP_KDF_free)> kdf(EVP_KDF_fetch(nullptr, "PBKDF2", nullptr), &EVP_KDF_free);
  if (!kdf) return crypto_fail(BackupCryptoError::Kind::Decrypt, openssl_error());
  std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)> ctx(EVP_KDF_CTX_new(kdf.get()), &EVP_KDF_CTX_free);
  if (!ctx) return crypto_fail(BackupCryptoError::Kind::Decrypt, openssl_error());
  std::uint64_t rounds = iterations == 0 ? 1 : iterations;
  // PKCS #5 mode switches off the SP 800-132 minimums: a file sealed with one round must open.
  int pkcs5_mode = 1;
  char digest[] = "SHA256";
  OSSL_PARAM params[] = {
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, const_cast<char*>(passphrase.data()), passphrase.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<std::uint8_t*>(salt.data()), salt.size()),
      OSSL_PARAM_construct_uint64(OSSL_KDF_PARAM_ITER, &rounds),
      OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
      OSSL_PARAM_construct_int(OSSL_KDF_PARAM_PKCS5, &pkcs5_mode),
      OSSL_PARAM_construct_end(),
  };
  Key key{};
  if (EVP_KDF_derive(ctx.get(), key.data(), key.size(), params) != 1)
    return crypto_fail(BackupCryptoError::Kind::Decrypt, openssl_error());
  return key;
}

CryptoResult<std::vector<std::uint8_t>> aes_gcm_seal(const Key& key, std::span<const std::uint8_t> nonce,
                                                     std::span<const std::uint8_t> plaintext) {
  if (plaintext.size() > kMaxPlaintext) return crypto_fail(BackupCryptoError::Kind::Encrypt, std::string(kSealError));
  CipherContext ctx = gcm_context(key, nonce, true);
  std::vector<std::uint8_t> out(plaintext.size() + TAG_BYTES);
  int final_len = 0;
  if (!ctx || !cipher_update(ctx.get(), plaintext, out.data()) ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + plaintext.size(), &final_len) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, int(TAG_BYTES), out.data() + plaintext.size()) != 1) {
    ERR_clear_error();
    return crypto_fail(BackupCryptoError::Kind::Encrypt, std::string(kSealError));
  }
  return out;
}

CryptoResult<std::vector<std::uint8_t>> aes_gcm_open(const Key& key, std::span<const std::uint8_t> nonce,
                                                     std::span<const std::uint8_t> sealed) {
  if (sealed.size() < TAG_BYTES) return crypto_fail(BackupCryptoError::Kind::Decrypt, std::string(kOpenError));
  const std::size_t length = sealed.size() - TAG_BYTES;
  CipherContext ctx = gcm_context(key, nonce, false);
  std::vector<std::uint8_t> out(length);
  std::array<std::uint8_t, TAG_BYTES> tag{};
  std::copy(sealed.begin() + std::ptrdiff_t(length), sealed.end(), tag.begin());
  int final_len = 0;
  // The final step compares the tag in constant time; nothing is handed out unless it matches.
  if (!ctx || !cipher_update(ctx.get(), sealed.first(length), out.data()) ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, int(TAG_BYTES), tag.data()) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + length, &final_len) != 1) {
    ERR_clear_error();
    return crypto_fail(BackupCryptoError::Kind::Decrypt, std::string(kOpenError));
  }
  return out;
}

CryptoResult<EncryptedBlob> seal(std::string_view passphrase, std::string_view plaintext, const RandomSource& random) {
  std::array<std::uint8_t, SALT_BYTES> salt{};
  std::array<std::uint8_t, NONCE_BYTES> nonce{};
  if (auto ok = random(salt); !ok) return crypto_fail(BackupCryptoError::Kind::Rng, ok.error().message);
  if (auto ok = random(nonce); !ok) return crypto_fail(BackupCryptoError::Kind::Rng, ok.error().message);
  auto key = derive_key(passphrase, salt, EXPORT_ITERATIONS);
  if (!key) return crypto_fail(BackupCryptoError::Kind::Encrypt, key.error().detail);
  auto sealed = aes_gcm_seal(*key, nonce, {reinterpret_cast<const std::uint8_t*>(plaintext.data()), plaintext.size()});
  key->fill(0);
  if (!sealed) return std::unexpected(sealed.error());
  return EncryptedBlob{std::string(BACKUP_ALGORITHM), EXPORT_ITERATIONS, base64::encode(salt), base64::encode(nonce),
                       base64::encode(*sealed)};
}

CryptoResult<std::vector<std::uint8_t>> open(std::string_view passphrase, const EncryptedBlob& blob) {
  if (blob.algorithm != BACKUP_ALGORITHM)
    return crypto_fail(BackupCryptoError::Kind::Format, fmt::format("unsupported algorithm: {}", blob.algorithm));
  auto salt = decode_field(blob.salt);
  if (!salt) return std::unexpected(salt.error());
  auto nonce = decode_field(blob.nonce);
  if (!nonce) return std::unexpected(nonce.error());
  auto sealed = decode_field(blob.ciphertext);
  if (!sealed) return std::unexpected(sealed.error());
  if (salt->size() != SALT_BYTES) return crypto_fail(BackupCryptoError::Kind::Format, "salt length");
  if (nonce->size() != NONCE_BYTES) return crypto_fail(BackupCryptoError::Kind::Format, "nonce length");
  if (blob.iterations > MAX_ITERATIONS) return crypto_fail(BackupCryptoError::Kind::Format, "iterations");
  auto key = derive_key(passphrase, *salt, blob.iterations);
  if (!key) return std::unexpected(key.error());
  auto plaintext = aes_gcm_open(*key, *nonce, *sealed);
  key->fill(0);
  return plaintext;
}

}  // namespace quorbin::backup
