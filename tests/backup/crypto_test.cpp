#include <gtest/gtest.h>

#include <cstring>

#include "backup/crypto.hpp"
#include "util/base64.hpp"

namespace quorbin::backup {
namespace {

constexpr std::string_view kEmptyVault = R"({"credentials":[],"cards":[]})";

// Counts up from 0: the salt is 00..0f, the nonce 10..1b.
RandomSource counting_random() {
  auto next = std::make_shared<std::uint8_t>(0);
  return [next](std::span<std::uint8_t> out) -> Result<void> {
    for (auto& b : out) b = (*next)++;
    return {};
  };
}

std::string hex(std::span<const std::uint8_t> bytes) {
  std::string out;
  for (auto b : bytes) out += fmt::format("{:02x}", b);
  return out;
}

TEST(BackupKdf, MatchesPublishedPbkdf2Sha256Vectors) {
  const std::string_view salt = "salt";
  auto salt_bytes = std::span(reinterpret_cast<const std::uint8_t*>(salt.data()), salt.size());
  EXPECT_EQ(hex(derive_key("password", salt_bytes, 1).value()),
            "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
  EXPECT_EQ(hex(derive_key("password", salt_bytes, 0).value()),
            "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
  EXPECT_EQ(hex(derive_key("password", salt_bytes, 2).value()),
            "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
}

TEST(BackupCipher, MatchesPublishedAes256GcmVectors) {
  const Key zero_key{};
  const std::array<std::uint8_t, 12> zero_nonce{};
  EXPECT_EQ(hex(aes_gcm_seal(zero_key, zero_nonce, {}).value()), "530f8afbc74536b9a963b4f1c4cb738b");
  const std::array<std::uint8_t, 16> zero_block{};
  EXPECT_EQ(hex(aes_gcm_seal(zero_key, zero_nonce, zero_block).value()),
            "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");
}

TEST(BackupSeal, DrawsSaltThenNonceAndGivesTheKnownAnswer) {
  auto blob = seal("correct horse", kEmptyVault, counting_random());
  ASSERT_TRUE(blob) << blob.error().message();
  EXPECT_EQ(blob->algorithm, "AES-256-GCM/PBKDF2-SHA256");
  EXPECT_EQ(blob->iterations, 600000u);
  EXPECT_EQ(blob->salt, "AAECAwQFBgcICQoLDA0ODw==");
  EXPECT_EQ(blob->nonce, "EBESExQVFhcYGRob");
  EXPECT_EQ(blob->ciphertext, "dWERcH6YnVYTxo/one82pbF5pWkJdMzYY5QCruM7yNikTeH53rEXGvDOub/G");
  auto opened = open("correct horse", *blob);
  ASSERT_TRUE(opened);
  EXPECT_EQ(std::string(opened->begin(), opened->end()), kEmptyVault);
}

TEST(BackupSeal, ARandomSourceFailureIsRng) {
  auto blob = seal("p", kEmptyVault, [](std::span<std::uint8_t>) -> Result<void> { return fail("no entropy"); });
  EXPECT_EQ(blob.error().message(), "rng: no entropy");
}

EncryptedBlob one_round_blob() {
  return EncryptedBlob{"AES-256-GCM/PBKDF2-SHA256", 1, "AAECAwQFBgcICQoLDA0ODw==", "EBESExQVFhcYGRob",
                       "Jvs565rnygHCCZyF66tdJzeHJFbjS8zPgHoI5TooCq90cdeUrn/koYxhwOBu"};
}

TEST(BackupOpen, ZeroAndOneIterationsAreOneRound) {
  auto blob = one_round_blob();
  EXPECT_TRUE(open("pw", blob));
  blob.iterations = 0;
  auto opened = open("pw", blob);
  ASSERT_TRUE(opened);
  EXPECT_EQ(std::string(opened->begin(), opened->end()), kEmptyVault);
}

TEST(BackupOpen, ChecksInOrderAndRefusesHugeIterationCountsBeforeDeriving) {
  struct Case {
    std::function<void(EncryptedBlob&)> change;
    std::string error;
  };
  const std::string sixteen = base64::encode(std::string_view("0123456789abcdef"));
  const std::vector<Case> cases = {
      {[](auto& b) { b.algorithm = "aes-256-gcm/pbkdf2-sha256"; }, "format: unsupported algorithm: aes-256-gcm/pbkdf2-sha256"},
      {[](auto& b) { b.algorithm += " "; }, "format: unsupported algorithm: AES-256-GCM/PBKDF2-SHA256 "},
      {[](auto& b) { b.salt = base64::encode(std::string_view("fifteen bytes..")); }, "format: salt length"},
      {[&](auto& b) { b.nonce = sixteen; }, "format: nonce length"},
      {[](auto& b) {
         b.salt = "AAAA";
         b.ciphertext = "not base64!";
       },
       "base64: Invalid symbol 32, offset 3."},
      {[](auto& b) { b.iterations = 10'000'001; }, "format: iterations"},
      {[](auto& b) { b.iterations = 4'294'967'295u; }, "format: iterations"},
      {[](auto& b) { b.ciphertext = "AAAA"; }, "decrypt: authentication failed"},
      {[](auto& b) { b.ciphertext[3] = b.ciphertext[3] == 'A' ? 'B' : 'A'; }, "decrypt: authentication failed"},
  };
  for (const auto& c : cases) {
    auto blob = one_round_blob();
    c.change(blob);
    auto opened = open("pw", blob);
    ASSERT_FALSE(opened) << c.error;
    EXPECT_EQ(opened.error().message(), c.error);
  }
  EXPECT_EQ(open("wrong", one_round_blob()).error().message(), "decrypt: authentication failed");
}

TEST(BackupOpen, ASixteenByteCiphertextWithItsTagOpensToNothing) {
  const Key key = derive_key("pw", std::array<std::uint8_t, 16>{}, 1).value();
  const std::array<std::uint8_t, 12> nonce{};
  auto tag_only = aes_gcm_seal(key, nonce, {}).value();
  EncryptedBlob blob{"AES-256-GCM/PBKDF2-SHA256", 1, base64::encode(std::array<std::uint8_t, 16>{}),
                     base64::encode(nonce), base64::encode(tag_only)};
  auto opened = open("pw", blob);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->empty());
}

}  // namespace
}  // namespace quorbin::backup
