// The URL parser: every URL it accepts, absolute or resolved against a base, serialises to a text
// that parses back to the same URL and the same text (the standard's serialisation is
// idempotent), and so does every host it accepts.
//
// The input is read three ways: whole, as one absolute URL and as one host; and split at its
// first line feed, as a base URL and a reference resolved against it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check.hpp"
#include "util/url.hpp"

using quorbin::fuzz::check;
namespace url = quorbin::url;

namespace {

void check_reads_back(const url::Url& parsed) {
  std::string href = parsed.href();
  auto again = url::Url::parse(href);
  check(again.has_value(), "the serialised URL parses");
  check(*again == parsed, "the serialised URL parses to the same URL");
  check(again->href() == href, "the URL serialises the same again");
}

void check_host_reads_back(std::string_view text, bool opaque) {
  auto host = url::parse_host(text, opaque);
  if (!host) return;
  auto again = url::parse_host(host->serialize(), opaque);
  check(again.has_value(), "the serialised host parses");
  check(*again == *host, "the serialised host parses to the same host");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (auto parsed = url::Url::parse(input)) check_reads_back(*parsed);
  check_host_reads_back(input, false);
  check_host_reads_back(input, true);

  std::size_t line_feed = input.find('\n');
  if (line_feed == std::string_view::npos) return 0;
  auto base = url::Url::parse(input.substr(0, line_feed));
  if (!base) return 0;
  if (auto resolved = base->resolve(input.substr(line_feed + 1))) check_reads_back(*resolved);
  return 0;
}
