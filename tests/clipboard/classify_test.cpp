#include <gtest/gtest.h>

#include <string>

#include "clipboard/classify.hpp"

namespace quorbin::clipboard {
namespace {

struct Case {
  std::string text;
  ContentType expected;
};

void check_all(std::initializer_list<Case> cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(classify_text(c.text), c.expected) << "[" << c.text << "]";
  }
}

TEST(ClassifyText, HexAndFunctionalColours) {
  check_all({
      {"#abc", ContentType::Color},
      {"#ABC", ContentType::Color},
      {"#a1B2c3", ContentType::Color},
      {"#A1B2C3D4", ContentType::Color},
      {"#abcd", ContentType::PlainText},
      {"#12345", ContentType::PlainText},
      {"#xyz", ContentType::PlainText},
      {"#ab", ContentType::PlainText},
      {"#", ContentType::PlainText},
      {"#abcdefg", ContentType::PlainText},
      {"RGB(255, 0, 0)", ContentType::Color},
      {"rgb()", ContentType::Color},
      {"rgba()", ContentType::Color},
      {"hsl(120 50% 50%)", ContentType::Color},
      {"HSLA(1,2%,3%,0.5)", ContentType::Color},
      {"rgb(", ContentType::PlainText},
      {"rgb(1,2,3", ContentType::PlainText},
      {"rgbx(1)", ContentType::PlainText},
      {"color: rgb(1,2,3)", ContentType::PlainText},
  });
}

TEST(ClassifyText, LinksOfTheFourSchemes) {
  check_all({
      {"https://example.com/path?q=1", ContentType::Url},
      {"HTTPS://EXAMPLE.COM/", ContentType::Url},
      {"http://example.com", ContentType::Url},
      {"ftp://files.example.com/x", ContentType::Url},
      {"ftps://files.example.com/", ContentType::Url},
      {"http://[::1]:8080/", ContentType::Url},
      {"https://user@example.com", ContentType::Url},
      {"http://example.com/a b", ContentType::PlainText},
      {"http://example.com/\xC2\xA0x", ContentType::PlainText},
      {"https://", ContentType::PlainText},
      {"https://exa%23mple.com/", ContentType::PlainText},
      {"ws://example.com/", ContentType::PlainText},
      {"file:///C:/x", ContentType::PlainText},
      {"example.com", ContentType::PlainText},
      // Not a link, and the colon keeps its local part from being an address.
      {"mailto:user@example.com", ContentType::PlainText},
  });
}

TEST(ClassifyText, EmailAddresses) {
  check_all({
      {"john.doe+news@mail.example.com", ContentType::Email},
      {"a@b.x1y", ContentType::Email},
      {"a_b%c-d@e-f.org", ContentType::Email},
      {"A@B.CO", ContentType::Email},
      {"a@b.c", ContentType::PlainText},
      {"a@b.1x", ContentType::PlainText},
      {".a@b.com", ContentType::PlainText},
      {"a.@b.com", ContentType::PlainText},
      {"a..b@c.com", ContentType::PlainText},
      {"a@-b.com", ContentType::PlainText},
      {"a@b-.com", ContentType::PlainText},
      {"a@b@c.com", ContentType::PlainText},
      {"a@localhost", ContentType::PlainText},
      {"@b.com", ContentType::PlainText},
      {"a@", ContentType::PlainText},
      {"a@.com", ContentType::PlainText},
      {"a@b..com", ContentType::PlainText},
      {"a!b@c.com", ContentType::PlainText},
      {"a@b_c.com", ContentType::PlainText},
      {"\xC3\xBC@b.com", ContentType::PlainText},
      {"a b@c.com", ContentType::PlainText},
      {"", ContentType::PlainText},
  });
}

TEST(ClassifyText, EmailLengthLimits) {
  const std::string label63(63, 'd');
  const std::string domain255 = label63 + "." + label63 + "." + label63 + "." + label63;  // 255 bytes
  ASSERT_EQ(domain255.size(), 255u);
  check_all({
      {std::string(64, 'a') + "@example.com", ContentType::Email},
      {std::string(65, 'a') + "@example.com", ContentType::PlainText},
      {"a@" + label63 + ".com", ContentType::Email},
      {"a@" + label63 + "d.com", ContentType::PlainText},
      {std::string(64, 'a') + "@" + domain255, ContentType::Email},       // 320 bytes
      {std::string(64, 'a') + "@" + domain255 + "d", ContentType::PlainText},  // 321 bytes
  });
}

TEST(ClassifyText, CharacterTestsOfTheEmailRule) {
  EXPECT_TRUE(is_email_local_part("aZ09%+-._"));
  EXPECT_FALSE(is_email_local_part("a:b"));
  EXPECT_FALSE(is_email_local_part("a b"));
  EXPECT_FALSE(is_email_local_part("\xC3\xA9"));
  EXPECT_TRUE(is_domain_label("aZ09-"));
  EXPECT_FALSE(is_domain_label("a_b"));
  EXPECT_FALSE(is_domain_label("a.b"));
}

}  // namespace
}  // namespace quorbin::clipboard
