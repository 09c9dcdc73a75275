#include <gtest/gtest.h>

#include "card/dpapi.hpp"
#include "card/html_text.hpp"
#include "card/payloads.hpp"
#include "card/utf8_check.hpp"
#include "card/vault_fixture.hpp"
#include "card/vault_item.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/security_control.hpp"
#include "os/win32/errors.hpp"
#include "util/base64.hpp"

namespace quorbin::card {
namespace {

using test::bytes;

class Dpapi : public test::VaultTest {
 protected:
  ~Dpapi() override {
    os::sim::set_current_user(os::sim::kDefaultUser);
    os::sim::clear_injected_failures();
  }
};

TEST_F(Dpapi, ASecretComesBackForTheSameUserAndNotForAnother) {
  auto blob = dpapi_encrypt(bytes("4111111111111111"));
  ASSERT_TRUE(blob) << blob.error().message;
  EXPECT_EQ(dpapi_decrypt(*blob).value(), "4111111111111111");
  os::sim::set_current_user("someone-else");
  auto other = dpapi_decrypt(*blob);
  ASSERT_FALSE(other);
  EXPECT_EQ(other.error().message, "CryptUnprotectData failed: Key not valid for use in specified state. (0x8009000B)");
}

TEST_F(Dpapi, AnEmptySecretRoundTripsAsTheEmptyText) {
  auto blob = dpapi_encrypt({});
  ASSERT_TRUE(blob) << blob.error().message;
  EXPECT_EQ(dpapi_decrypt(*blob).value(), "");
}

TEST_F(Dpapi, ASystemFailureIsReportedWithItsTextAndHresult) {
  os::sim::inject_failure("CryptProtectData", os::ERROR_ACCESS_DENIED);
  auto blob = dpapi_encrypt(bytes("x"));
  ASSERT_FALSE(blob);
  EXPECT_EQ(blob.error().message, "CryptProtectData failed: Access is denied. (0x80070005)");
  auto damaged = dpapi_decrypt(bytes("not a blob"));
  ASSERT_FALSE(damaged);
  EXPECT_EQ(damaged.error().message, "CryptUnprotectData failed: The data is invalid. (0x8007000D)");
}

TEST_F(Dpapi, APlaintextThatIsNotUtf8FailsWithTheUtf8Text) {
  auto blob = dpapi_encrypt(std::vector<std::uint8_t>{'a', 0xC3});
  ASSERT_TRUE(blob);
  EXPECT_EQ(dpapi_decrypt(*blob).error().message, "incomplete utf-8 byte sequence from index 1");
}

TEST(Utf8Text, NamesTheBadSequenceLikeTheStandardLibrary) {
  EXPECT_EQ(utf8_text("h\xC3\xA9").value(), "h\xC3\xA9");
  EXPECT_EQ(utf8_text("ab\xFF").error().message, "invalid utf-8 sequence of 1 bytes from index 2");
  EXPECT_EQ(utf8_text("a\xE2\x82x").error().message, "invalid utf-8 sequence of 2 bytes from index 1");
  EXPECT_EQ(utf8_text("a\xED\xA0\x80").error().message, "invalid utf-8 sequence of 1 bytes from index 1");
  EXPECT_EQ(utf8_text("a\xF0\x9F\x98").error().message, "incomplete utf-8 byte sequence from index 1");
}

constexpr std::string_view kCard =
    R"({"number_enc_b64":"AQ==","last4":"4242","exp":"12/29","cvv_enc_b64":"","holder":"ANNA","label":"Work",)"
    R"("brand":"Visa","bank":null})";

TEST(CardPayloadJson, WritesCompactJsonThatReadsBack) {
  CardPayload payload{"AQ==", "4242", "12/29", "", "ANNA", "Work", "Visa", std::nullopt};
  EXPECT_EQ(serialize_card_payload(payload), kCard);
  auto read = parse_card_payload(bytes(kCard));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read->label, "Work");
  EXPECT_EQ(read->bank, std::nullopt);
  EXPECT_EQ(serialize_credential_payload({"anna", std::nullopt, "AQ=="}),
            R"({"login":"anna","label":null,"password_enc_b64":"AQ=="})");
}

TEST(CredentialPayloadJson, ReadsStrictly) {
  struct Case {
    std::string text;
    std::string error;  // empty: it reads
  };
  const std::vector<Case> cases = {
      {R"({"login":"anna","password_enc_b64":"AQ=="})", ""},
      {R"({"login":"anna","label":null,"password_enc_b64":"AQ==","extra":[1,{"a":2}]})", ""},
      {R"(["anna",null,"AQ=="])", ""},
      {R"({"login":"anna"})", "missing field `password_enc_b64` at line 1 column 16"},
      {R"({"login":"a","login":"b","password_enc_b64":""})", "duplicate field `login` at line 1 column 20"},
      {R"({"login":1,"password_enc_b64":""})", "invalid type: integer `1`, expected a string at line 1 column 10"},
      {R"({"login":"a","password_enc_b64":""} x)", "trailing characters at line 1 column 37"},
      {R"("anna")", "invalid type: string \"anna\", expected struct CredentialPayload at line 1 column 6"},
  };
  for (const auto& c : cases) {
    auto read = parse_credential_payload(bytes(c.text));
    if (c.error.empty()) {
      EXPECT_TRUE(read) << c.text << ": " << read.error().message;
    } else {
      ASSERT_FALSE(read) << c.text;
      EXPECT_EQ(read.error().message, c.error) << c.text;
    }
  }
}

TEST(CardPayloadJson, ACardWithoutBrandFailsNamingTheKey) {
  auto read = parse_card_payload(bytes(R"({"number_enc_b64":"","last4":"","exp":"","cvv_enc_b64":"","holder":""})"));
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().message.find("missing field `brand`"), std::string::npos) << read.error().message;
}

TEST(VaultPreview, ShowsTheLabelOrBrandAndNeverASecret) {
  EXPECT_EQ(card_preview("Work", "Visa", "4242"), "Work · •••• 4242");
  EXPECT_EQ(card_preview(std::nullopt, "Visa", "4242"), "Visa · •••• 4242");
  EXPECT_EQ(credential_preview(std::nullopt, "anna"), "anna");
  EXPECT_EQ(credential_preview("Mail", "anna"), "Mail · anna");
}

TEST(HtmlToText, StripsOnlyWhatLooksLikeMarkup) {
  EXPECT_EQ(html_to_text("<p>s3cret</p>"), "s3cret");
  EXPECT_EQ(html_to_text("a</b"), "a</b");
  EXPECT_EQ(html_to_text("a<b c"), "a<b c");
  EXPECT_EQ(html_to_text("<span data-pm-slice=\"1\">anna</span>"), "anna");
  EXPECT_EQ(html_to_text("x data-pm-slice <i"), "x data-pm-slice");
}

TEST_F(Dpapi, OpeningAFieldNamesTheFailingStep) {
  EXPECT_EQ(open_optional_secret("").value(), "");
  EXPECT_EQ(open_secret("AQ").error().message, "base64: Invalid padding");
  EXPECT_EQ(open_secret(base64::encode(std::string_view("junk"))).error().message,
            "DPAPI decrypt: CryptUnprotectData failed: The data is invalid. (0x8007000D)");
  auto field = protect_secret("123");
  ASSERT_TRUE(field);
  EXPECT_EQ(open_secret(*field).value(), "123");
}

}  // namespace
}  // namespace quorbin::card
