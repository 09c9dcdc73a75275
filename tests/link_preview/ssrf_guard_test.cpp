#include <gtest/gtest.h>

#include <algorithm>

#include "link_preview/link_preview_test_support.hpp"
#include "link_preview/ssrf_guard.hpp"

namespace quorbin::link_preview {
namespace {

using testing::kLoopback;
using testing::MapResolver;

const IpAddress kPublic = IpAddress::v4(93, 184, 216, 34);

class SsrfGuardTest : public ::testing::Test {
 protected:
  MapResolver resolver_{{
      {"public.test", {kPublic}},
      {"lan.test", {IpAddress::v4(192, 168, 1, 20)}},
      {"mixed.test", {kPublic, IpAddress::v4(10, 1, 2, 3)}},
      {"v6-public.test", {*parse_ip_literal("2001:db8::1")}},
      {"v6-lan.test", {*parse_ip_literal("fd12::1")}},
      {"empty.test", {}},
      {"site.test", {kLoopback}},
  }};
  host::runtime::Runtime runtime_;
  AddressGuard guard_{.resolver = resolver_, .runtime = runtime_};
};

TEST_F(SsrfGuardTest, HostsAndAddressesByTheRules) {
  struct Case {
    const char* host;
    bool refused;
  };
  const Case cases[] = {
      // Names of this machine, in any case.
      {"localhost", true}, {"LOCALHOST", true}, {"LocalHost", true}, {"app.localhost", true},
      {"printer.local", true}, {"PRINTER.LOCAL", true}, {"notlocal", true},  // "notlocal" does not resolve
      // IPv4 literals.
      {"10.0.0.1", true}, {"127.0.0.1", true}, {"127.0.0.2", true}, {"172.16.0.1", true}, {"172.31.255.255", true},
      {"192.168.1.1", true}, {"169.254.0.1", true}, {"0.1.2.3", true}, {"0.0.0.0", true}, {"255.255.255.255", true},
      {"172.32.0.1", false}, {"172.15.0.1", false}, {"100.64.0.1", false}, {"255.255.255.254", false},
      {"169.253.0.1", false}, {"8.8.8.8", false},
      // IPv6 literals, with and without brackets.
      {"[::]", true}, {"[::1]", true}, {"::1", true}, {"[fc00::1]", true}, {"[fdff::1]", true}, {"[fe80::1]", true},
      {"[febf::1]", true}, {"FE80::1", true}, {"[fec0::1]", false}, {"[ff02::1]", false}, {"2001:db8::1", false},
      {"[::2]", false},
      // IPv4 mapped into IPv6: judged by the IPv4 address.
      {"[::ffff:127.0.0.1]", true}, {"[::ffff:192.168.0.1]", true}, {"::ffff:10.0.0.1", true},
      {"[::ffff:8.8.8.8]", false},
      // Names: every resolved address must pass.
      {"public.test", false}, {"PUBLIC.TEST", false}, {"v6-public.test", false}, {"lan.test", true},
      {"v6-lan.test", true}, {"mixed.test", true}, {"empty.test", true}, {"unknown.test", true},
      // A name resolving to loopback is refused while no test lets that address in.
      {"site.test", true},
  };
  for (const Case& c : cases) EXPECT_EQ(ssrf_guard(guard_, c.host).refused, c.refused) << c.host;
}

TEST_F(SsrfGuardTest, LiteralsAreJudgedWithoutAnyLookUp) {
  for (const char* host : {"8.8.8.8", "[2001:db8::1]", "192.168.1.1", "[::1]", "localhost", "x.local"})
    ssrf_guard(guard_, host);
  EXPECT_TRUE(resolver_.asked().empty());
}

TEST_F(SsrfGuardTest, AnAllowedHostComesWithTheAddressesThatWereChecked) {
  GuardVerdict literal = ssrf_guard(guard_, "[2001:db8::1]");
  EXPECT_FALSE(literal.refused);
  EXPECT_EQ(literal.addresses, std::vector<IpAddress>{*parse_ip_literal("2001:db8::1")});

  GuardVerdict name = ssrf_guard(guard_, "Public.Test");
  EXPECT_FALSE(name.refused);
  EXPECT_EQ(name.addresses, std::vector<IpAddress>{kPublic});
  EXPECT_EQ(resolver_.asked(), std::vector<std::string>{"public.test"});
}

TEST_F(SsrfGuardTest, TheTestAllowListLetsInOnlyNamesResolvingToItsAddresses) {
  guard_.allowed_local = {kLoopback};
  EXPECT_FALSE(ssrf_guard(guard_, "site.test").refused);
  // Literal loopback and the names of this machine stay refused.
  EXPECT_TRUE(ssrf_guard(guard_, "127.0.0.1").refused);
  EXPECT_TRUE(ssrf_guard(guard_, "localhost").refused);
  EXPECT_TRUE(ssrf_guard(guard_, "lan.test").refused);
}

TEST(SystemResolver, ResolvesNumericHostsAndTheHostsFile) {
  SystemResolver resolver;
  auto numeric = resolver.resolve("127.0.0.1");
  ASSERT_TRUE(numeric) << numeric.error().message;
  EXPECT_EQ(*numeric, std::vector<IpAddress>{kLoopback});

  auto local = resolver.resolve("localhost");
  ASSERT_TRUE(local) << local.error().message;
  EXPECT_NE(std::find(local->begin(), local->end(), kLoopback), local->end());
}

TEST(IpAddress, ParsesLiteralsOnly) {
  EXPECT_EQ(parse_ip_literal("1.2.3.4"), IpAddress::v4(1, 2, 3, 4));
  EXPECT_EQ(parse_ip_literal("[::ffff:1.2.3.4]")->text(), "::ffff:1.2.3.4");
  for (const char* text : {"", "[]", "example.com", "1.2.3", "1.2.3.4.5", "[1.2.3.4", "::g", "[::1"})
    EXPECT_FALSE(parse_ip_literal(text)) << text;
}

}  // namespace
}  // namespace quorbin::link_preview
