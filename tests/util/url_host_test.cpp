#include <gtest/gtest.h>

#include "util/url.hpp"

namespace quorbin::url {
namespace {

// One host text read both ways: as the host of a special URL and as an opaque host.
struct HostCase {
  const char* input;
  const char* special;  // nullptr: failure
  const char* opaque;   // nullptr: failure
};

TEST(UrlHost, SpecialAndOpaqueParsingOfTheSameText) {
  const HostCase cases[] = {
      {"EXAMPLE.COM", "example.com", "EXAMPLE.COM"},
      {"example%2Ecom", "example.com", "example%2Ecom"},
      {"fa\xC3\x9F.example", "xn--fa-hia.example", "fa%C3%9F.example"},
      {"0", "0.0.0.0", "0"},
      {"%30", "0.0.0.0", "%30"},
      {"0x", "0.0.0.0", "0x"},
      {"0xffffffff", "255.255.255.255", "0xffffffff"},
      {"[0:0::1]", "[::1]", "[::1]"},
      {"[0:0::1%5D", nullptr, nullptr},
      {"[0:0::%31]", nullptr, nullptr},
      {"09", nullptr, "09"},
      {"example.255", nullptr, "example.255"},
      {"example^example", nullptr, nullptr},
      {"exa mple", nullptr, nullptr},
      {"a\x01" "b", nullptr, "a%01b"},
      {"a\xFF" "b", nullptr, "a%EF%BF%BD" "b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    auto special = parse_host(c.input);
    auto opaque = parse_host(c.input, true);
    if (c.special) {
      ASSERT_TRUE(special) << special.error().message;
      EXPECT_EQ(special->serialize(), c.special);
    } else {
      EXPECT_FALSE(special);
    }
    if (c.opaque) {
      ASSERT_TRUE(opaque) << opaque.error().message;
      EXPECT_EQ(opaque->serialize(), c.opaque);
    } else {
      EXPECT_FALSE(opaque);
    }
  }
}

TEST(UrlHost, KindsAndValues) {
  auto v4 = parse_host("10.0.0.1");
  ASSERT_TRUE(v4);
  EXPECT_EQ(v4->kind, HostKind::Ipv4);
  EXPECT_EQ(v4->ipv4, 0x0A000001u);

  auto v6 = parse_host("[fe80::1:2]");
  ASSERT_TRUE(v6);
  EXPECT_EQ(v6->kind, HostKind::Ipv6);
  EXPECT_EQ(v6->ipv6, (std::array<std::uint16_t, 8>{0xfe80, 0, 0, 0, 0, 0, 1, 2}));

  auto domain = parse_host("Example.ORG.");
  ASSERT_TRUE(domain);
  EXPECT_EQ(domain->kind, HostKind::Domain);
  EXPECT_EQ(domain->name, "example.org.");

  auto opaque = parse_host("Git.Example", true);
  ASSERT_TRUE(opaque);
  EXPECT_EQ(opaque->kind, HostKind::Opaque);

  auto empty = parse_host("", true);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->kind, HostKind::Empty);
  EXPECT_EQ(empty->serialize(), "");
  EXPECT_FALSE(parse_host(""));
}

}  // namespace
}  // namespace quorbin::url
