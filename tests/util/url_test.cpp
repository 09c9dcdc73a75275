#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "util/url.hpp"

namespace quorbin::url {
namespace {

struct Case {
  const char* input;
  const char* base;      // nullptr: parsed as an absolute URL
  const char* expected;  // nullptr: the parse fails
};

void check(const Case& c) {
  SCOPED_TRACE(::testing::Message() << "input [" << c.input << "] base [" << (c.base ? c.base : "none") << "]");
  Result<Url> url;
  if (c.base) {
    auto base = Url::parse(c.base);
    ASSERT_TRUE(base) << base.error().message;
    url = base->resolve(c.input);
  } else {
    url = Url::parse(c.input);
  }
  if (!c.expected) {
    ASSERT_FALSE(url) << url->href();
    EXPECT_FALSE(url.error().message.empty());
    return;
  }
  ASSERT_TRUE(url) << url.error().message;
  EXPECT_EQ(url->href(), c.expected);
  // Serialising is idempotent: the text reads back as the same URL.
  auto again = Url::parse(url->href());
  ASSERT_TRUE(again) << again.error().message;
  EXPECT_EQ(*again, *url);
}

TEST(Url, AbsoluteUrlsAreNormalised) {
  const Case cases[] = {
      {"https://example.com/", nullptr, "https://example.com/"},
      {"https:example.org", nullptr, "https://example.org/"},
      {"https://////example.com///", nullptr, "https://example.com///"},
      {"https://example.com/././foo", nullptr, "https://example.com/foo"},
      {"https://EXAMPLE.com/../x", nullptr, "https://example.com/x"},
      {"HTTP://EXAMPLE.COM:80/a", nullptr, "http://example.com/a"},
      {"https://example.com:443/", nullptr, "https://example.com/"},
      {"https://example.com:0443/", nullptr, "https://example.com/"},
      {"https://example.com:8080", nullptr, "https://example.com:8080/"},
      {"https://example.com:/", nullptr, "https://example.com/"},
      {"ftp://example.com:21/x", nullptr, "ftp://example.com/x"},
      {"http://example.com:443/", nullptr, "http://example.com:443/"},
      {"  \t https://exa\nmple.com/\r  ", nullptr, "https://example.com/"},
      {"http://example.com\\foo\\bar", nullptr, "http://example.com/foo/bar"},
      {"https://example.org//", nullptr, "https://example.org//"},
      {"https://example.com/a/b/../../c", nullptr, "https://example.com/c"},
      {"https://example.com/a/%2e%2E/b", nullptr, "https://example.com/b"},
      {"https://example.com/a/.%2e", nullptr, "https://example.com/"},
      {"https://example.com/a/.", nullptr, "https://example.com/a/"},
      {"https://user:password@example.org/", nullptr, "https://user:password@example.org/"},
      {"https://@example.com/", nullptr, "https://example.com/"},
      {"https://user:@example.com/", nullptr, "https://user@example.com/"},
      {"https://us er:p@ss@example.com/", nullptr, "https://us%20er:p%40ss@example.com/"},
      {"file:///C|/demo", nullptr, "file:///C:/demo"},
      {"file://loc%61lhost/", nullptr, "file:///"},
      {"file://c:/x", nullptr, "file:///c:/x"},
      {"file://server/share", nullptr, "file://server/share"},
      {"mailto:user@example.org", nullptr, "mailto:user@example.org"},
      {"urn:isbn:9780307476463", nullptr, "urn:isbn:9780307476463"},
      {"foo://EXAMPLE.com/", nullptr, "foo://EXAMPLE.com/"},
      {"foo://", nullptr, "foo://"},
      {"foo:/x/../y", nullptr, "foo:/y"},
      {"web+demo:/.//not-a-host/", nullptr, "web+demo:/.//not-a-host/"},
      {"web+demo:/path/..//not-a-host/", nullptr, "web+demo:/.//not-a-host/"},
      {"ftps://Example.com/x", nullptr, "ftps://Example.com/x"},
  };
  for (const auto& c : cases) check(c);
}

TEST(Url, EachComponentHasItsOwnPercentEncodeSet) {
  const Case cases[] = {
      {"https://example.org/foo bar", nullptr, "https://example.org/foo%20bar"},
      {"https://example.com/[]?[]#[]", nullptr, "https://example.com/[]?[]#[]"},
      {"https://example/%?%#%", nullptr, "https://example/%?%#%"},
      {"https://example/%25?%25#%25", nullptr, "https://example/%25?%25#%25"},
      {"https://example.com/\xC3\xA9?\xC3\xA9#\xC3\xA9", nullptr, "https://example.com/%C3%A9?%C3%A9#%C3%A9"},
      {"https://example.com/a^b{c}`\"<>", nullptr, "https://example.com/a%5Eb%7Bc%7D%60%22%3C%3E"},
      {"https://example.com/?a'b c\"<>`", nullptr, "https://example.com/?a%27b%20c%22%3C%3E`"},
      {"foo://host/?a'b", nullptr, "foo://host/?a'b"},
      {"https://example.com/#a b`'\"", nullptr, "https://example.com/#a%20b%60'%22"},
      {"https://example.com/#?#", nullptr, "https://example.com/#?#"},
      {"https://example.com/a\x7F" "b", nullptr, "https://example.com/a%7Fb"},
      {"https://example.com/\xFF", nullptr, "https://example.com/%EF%BF%BD"},
      {"sc: a b ?q", nullptr, "sc: a b%20?q"},
      {"sc:\xE2\x82\xAC", nullptr, "sc:%E2%82%AC"},
  };
  for (const auto& c : cases) check(c);
}

TEST(Url, Ipv4HostsInEveryNumberForm) {
  const Case cases[] = {
      {"http://127.0.0.1/", nullptr, "http://127.0.0.1/"},
      {"http://0x7f.1/", nullptr, "http://127.0.0.1/"},
      {"http://2130706433/", nullptr, "http://127.0.0.1/"},
      {"http://017700000001/", nullptr, "http://127.0.0.1/"},
      {"http://0177.0.0.0x1/", nullptr, "http://127.0.0.1/"},
      {"http://127.0.0.1./", nullptr, "http://127.0.0.1/"},
      {"http://1.0x100000/", nullptr, "http://1.16.0.0/"},
      {"http://192.168.257/", nullptr, "http://192.168.1.1/"},
      {"http://0/", nullptr, "http://0.0.0.0/"},
      {"http://0x/", nullptr, "http://0.0.0.0/"},
      {"http://4294967295/", nullptr, "http://255.255.255.255/"},
      {"http://0xffffffff/", nullptr, "http://255.255.255.255/"},
      {"http://%30x7F.%31/", nullptr, "http://127.0.0.1/"},
      {"http://4294967296/", nullptr, nullptr},
      {"http://0x100000000000000000000/", nullptr, nullptr},
      {"http://1.2.3.4.5/", nullptr, nullptr},
      {"http://test.42/", nullptr, nullptr},
      {"http://255.255.4000.1/", nullptr, nullptr},
      {"http://255.255.255.256/", nullptr, nullptr},
      {"http://1.2.65536/", nullptr, nullptr},
      {"http://09/", nullptr, nullptr},
      {"http://1.2.3.09/", nullptr, nullptr},
      {"http://example.255/", nullptr, nullptr},
      {"http://0..0x300/", nullptr, nullptr},
      {"http://foo.0x/", nullptr, nullptr},
      // Only special schemes read numbers: elsewhere the host is opaque.
      {"foo://0x7f.1/", nullptr, "foo://0x7f.1/"},
      // Not ending in a number: a domain, however numeric its first labels.
      {"http://1.2.3.4a/", nullptr, "http://1.2.3.4a/"},
  };
  for (const auto& c : cases) check(c);
}

TEST(Url, Ipv6HostsWithCompressionAndEmbeddedIpv4) {
  const Case cases[] = {
      {"http://[0:0::1]/", nullptr, "http://[::1]/"},
      {"http://[::]/", nullptr, "http://[::]/"},
      {"http://[2001:DB8::1]:8080/x", nullptr, "http://[2001:db8::1]:8080/x"},
      {"http://[1:2:3:4:5:6:7:8]/", nullptr, "http://[1:2:3:4:5:6:7:8]/"},
      {"http://[1:0:0:2::3:0]/", nullptr, "http://[1::2:0:0:3:0]/"},
      {"http://[0:f:0:0:f:f:0:0]/", nullptr, "http://[0:f::f:f:0:0]/"},
      {"http://[1:0:2:3:4:5:6:7]/", nullptr, "http://[1:0:2:3:4:5:6:7]/"},
      {"http://[1::]/", nullptr, "http://[1::]/"},
      {"http://[::ffff:127.0.0.1]/", nullptr, "http://[::ffff:7f00:1]/"},
      {"http://[::127.0.0.1]/", nullptr, "http://[::7f00:1]/"},
      {"foo://[::1]/", nullptr, "foo://[::1]/"},
      {"http://[::1", nullptr, nullptr},
      {"http://[0:0::1%5D/", nullptr, nullptr},
      {"http://[0:0::%31]/", nullptr, nullptr},
      {"http://[:1]/", nullptr, nullptr},
      {"http://[1:2:3:4:5:6:7:8:9]/", nullptr, nullptr},
      {"http://[1::1::1]/", nullptr, nullptr},
      {"http://[1:2:3!:4]/", nullptr, nullptr},
      {"http://[1:2:3:]/", nullptr, nullptr},
      {"http://[1:2:3]/", nullptr, nullptr},
      {"http://[12345::]/", nullptr, nullptr},
      {"http://[1:1:1:1:1:1:1:127.0.0.1]/", nullptr, nullptr},
      {"http://[ffff::.0.0.1]/", nullptr, nullptr},
      {"http://[ffff::127.0.xyz.1]/", nullptr, nullptr},
      {"http://[ffff::127.00.0.1]/", nullptr, nullptr},
      {"http://[ffff::127.0.0.1.2]/", nullptr, nullptr},
      {"http://[ffff::127.0.0.4000]/", nullptr, nullptr},
      {"http://[ffff::127.0.0]/", nullptr, nullptr},
      {"http://[www.example.com]/", nullptr, nullptr},
  };
  for (const auto& c : cases) check(c);
}

TEST(Url, DomainsGoToAsciiThroughIdna) {
  const Case cases[] = {
      {"http://fa\xC3\x9F.example/", nullptr, "http://xn--fa-hia.example/"},
      {"http://B\xC3\xBC" "cher.de/", nullptr, "http://xn--bcher-kva.de/"},
      {"http://B%C3%BC" "cher.de/", nullptr, "http://xn--bcher-kva.de/"},
      {"http://XN--BCHER-KVA.de/", nullptr, "http://xn--bcher-kva.de/"},
      // Full-width letters and the ideographic full stop are mapped.
      {"http://\xEF\xBC\xA5\xEF\xBC\xB8.com/", nullptr, "http://ex.com/"},
      {"http://\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x80\x82jp/", nullptr, "http://xn--wgv71a119e.jp/"},
      {"http://ex_ample.com/", nullptr, "http://ex_ample.com/"},
      {"http://xn--a.com/", nullptr, nullptr},
      {"http://%ef%bf%bd.com/", nullptr, nullptr},
      {"http://%ff.com/", nullptr, nullptr},
      {"https://exa%23mple.org", nullptr, nullptr},
      {"https://ex ample.org/", nullptr, nullptr},
      {"http://a%00b.com/", nullptr, nullptr},
      // The NUL must not cut the name short on its way through the IDNA library.
      {"http://a%00b.\xD1\x80\xD1\x84/", nullptr, nullptr},
      // Symbols that IDNA2008 forbids are valid in UTS #46, as in browsers.
      {"http://\xE2\x98\x83/", nullptr, "http://xn--n3h/"},
      {"http://\xE2\x98\x95.example/", nullptr, "http://xn--53h.example/"},
      {"http://fa\xC3\x9F.de/", nullptr, "http://xn--fa-hia.de/"},
      // No hyphen, STD3 or DNS length rules.
      {"http://-\xC3\xBC.de/", nullptr, "http://xn----eha.de/"},
      {"http://\xC3\xBC_x.de/", nullptr, "http://xn--_x-wka.de/"},
      {"http://a..\xC3\xBC.de/", nullptr, "http://a..xn--tda.de/"},
      // A label of 71 characters.
      {"http://aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\xC3\xBC.de/",
       nullptr,
       "http://xn--aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa-tih.de/"},
      // The joiner and Bidi rules hold: a zero width non-joiner between Latin letters, a Hebrew
      // letter beside a Latin one.
      {"http://a\xE2\x80\x8C" "b.de/", nullptr, nullptr},
      {"http://\xD7\x90" "a.de/", nullptr, nullptr},
  };
  for (const auto& c : cases) check(c);
}

TEST(Url, FailuresAreValues) {
  const Case cases[] = {
      {"", nullptr, nullptr},
      {"example", nullptr, nullptr},
      {"//example.com/", nullptr, nullptr},
      {"https://example.com:demo", nullptr, nullptr},
      {"https://example.com:65536/", nullptr, nullptr},
      {"https://example.com:99999999999999999999/", nullptr, nullptr},
      {"https://user@/", nullptr, nullptr},
      {"https://#fragment", nullptr, nullptr},
      {"https://:443", nullptr, nullptr},
      {"http://?", nullptr, nullptr},
      {"foo://exa[mple.org", nullptr, nullptr},
      {"foo://ho^st/", nullptr, nullptr},
      {"x", "mailto:a@b", nullptr},
  };
  for (const auto& c : cases) check(c);
}

TEST(Url, RelativeReferencesResolveAgainstTheirBase) {
  const char* base = "http://a/b/c/d;p?q";
  const Case cases[] = {
      {"g:h", base, "g:h"},
      {"g", base, "http://a/b/c/g"},
      {"./g", base, "http://a/b/c/g"},
      {"g/", base, "http://a/b/c/g/"},
      {"/g", base, "http://a/g"},
      {"//g", base, "http://g/"},
      {"?y", base, "http://a/b/c/d;p?y"},
      {"g?y", base, "http://a/b/c/g?y"},
      {"#s", base, "http://a/b/c/d;p?q#s"},
      {"g#s", base, "http://a/b/c/g#s"},
      {";x", base, "http://a/b/c/;x"},
      {"", base, "http://a/b/c/d;p?q"},
      {".", base, "http://a/b/c/"},
      {"..", base, "http://a/b/"},
      {"../g", base, "http://a/b/g"},
      {"../..", base, "http://a/"},
      {"../../../g", base, "http://a/g"},
      {"g;x=1/../y", base, "http://a/b/c/y"},
      {"http:g", base, "http://a/b/c/g"},
      {"\\example\\..\\demo/.\\", "https://example.com/", "https://example.com/demo/"},
      {"https:example.org", "https://example.com/", "https://example.com/example.org"},
      {"hello:world", "https://example.com/", "hello:world"},
      {"example", "https://example.com/demo", "https://example.com/example"},
      {"/image.png", "https://user:pw@example.com:8443/a/b.html?x", "https://user:pw@example.com:8443/image.png"},
      {"//cdn.example.net/i.png", "https://example.com/", "https://cdn.example.net/i.png"},
      {"i.png", "https://example.com", "https://example.com/i.png"},
      {"..", "file:///C:/demo", "file:///C:/"},
      {"/c:/path/to/file", "file:///c:/", "file:///c:/path/to/file"},
      {"/d:", "file:///c:/x/y", "file:///d:"},
      {"c|", "file:///d:/x/y", "file:///c:"},
      {"x", "file://host/a/b", "file://host/a/x"},
      {"#x", "mailto:a@b", "mailto:a@b#x"},
      {"//host/p", "foo://h/x", "foo://host/p"},
      {"../y", "foo://h/a/b", "foo://h/y"},
  };
  for (const auto& c : cases) check(c);
}

TEST(Url, AccessorsGiveEachComponent) {
  auto url = Url::parse("https://user:pw@Example.COM:8443/a/b?x=1#frag");
  ASSERT_TRUE(url) << url.error().message;
  EXPECT_EQ(url->scheme(), "https");
  EXPECT_EQ(url->username(), "user");
  EXPECT_EQ(url->password(), "pw");
  EXPECT_EQ(url->host_text(), "example.com");
  ASSERT_TRUE(url->host());
  EXPECT_EQ(url->host()->kind, HostKind::Domain);
  EXPECT_EQ(url->port(), std::optional<std::uint16_t>(8443));
  EXPECT_EQ(url->path(), "/a/b");
  EXPECT_EQ(url->query(), std::optional<std::string>("x=1"));
  EXPECT_EQ(url->fragment(), std::optional<std::string>("frag"));
  EXPECT_TRUE(url->is_special());
  EXPECT_FALSE(url->has_opaque_path());

  auto v6 = Url::parse("http://[::1]/");
  ASSERT_TRUE(v6);
  EXPECT_EQ(v6->host_text(), "[::1]");
  EXPECT_EQ(v6->host()->kind, HostKind::Ipv6);
  EXPECT_EQ(v6->host()->ipv6[7], 1);
  EXPECT_FALSE(v6->port());

  auto mail = Url::parse("mailto:someone@example.org?subject=hi");
  ASSERT_TRUE(mail);
  EXPECT_TRUE(mail->has_opaque_path());
  EXPECT_FALSE(mail->host());
  EXPECT_EQ(mail->host_text(), "");
  EXPECT_EQ(mail->path(), "someone@example.org");
  EXPECT_FALSE(mail->is_special());

  // An empty query or fragment is not an absent one.
  auto empty = Url::parse("http://a/?#");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->query(), std::optional<std::string>(""));
  EXPECT_EQ(empty->fragment(), std::optional<std::string>(""));
  EXPECT_EQ(empty->href(), "http://a/?#");
  auto none = Url::parse("http://a/");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->query());
  EXPECT_FALSE(none->fragment());

  auto file = Url::parse("file:///tmp/x");
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->host());
  EXPECT_EQ(file->host()->kind, HostKind::Empty);
}

TEST(Url, DefaultPortsBelongToSpecialSchemes) {
  EXPECT_EQ(default_port("http"), std::optional<std::uint16_t>(80));
  EXPECT_EQ(default_port("wss"), std::optional<std::uint16_t>(443));
  EXPECT_EQ(default_port("ftp"), std::optional<std::uint16_t>(21));
  EXPECT_FALSE(default_port("file"));
  EXPECT_FALSE(default_port("ftps"));
  EXPECT_TRUE(is_special_scheme("file"));
  EXPECT_FALSE(is_special_scheme("mailto"));
}

}  // namespace
}  // namespace quorbin::url
