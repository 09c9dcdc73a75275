#include <gtest/gtest.h>

#include "case_names.hpp"
#include "host/assets/content_type.hpp"

namespace quorbin::host {
namespace {

struct TypeCase {
  const char* path;
  const char* type;
};

void PrintTo(const TypeCase& c, std::ostream* out) { *out << '"' << c.path << '"'; }

class ContentType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ContentType, FollowsTheExtension) { EXPECT_EQ(content_type_for(GetParam().path), GetParam().type); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentType,
    ::testing::Values(TypeCase{"/index.html", "text/html; charset=utf-8"},
                      TypeCase{"/assets/index-CTFBdR86.js", "text/javascript; charset=utf-8"},
                      TypeCase{"/assets/style-N8Vob0nH.css", "text/css; charset=utf-8"},
                      TypeCase{"/icon.png", "image/png"}, TypeCase{"/favicon.ico", "image/x-icon"},
                      TypeCase{"/logo.svg", "image/svg+xml"}, TypeCase{"/a.webp", "image/webp"},
                      TypeCase{"/f.woff2", "font/woff2"}, TypeCase{"/m.json", "application/json"},
                      TypeCase{"/r.txt", "text/plain; charset=utf-8"},
                      // Only the last extension of the last segment counts.
                      TypeCase{"/a.js.map", "application/octet-stream"}, TypeCase{"/x.css/file", "application/octet-stream"},
                      TypeCase{"/assets/", "application/octet-stream"}, TypeCase{"/README", "application/octet-stream"},
                      TypeCase{"/file.", "application/octet-stream"}, TypeCase{"/INDEX.HTML", "application/octet-stream"},
                      TypeCase{"", "application/octet-stream"}),
    quorbin::test::named_by([](const TypeCase& c) { return c.path; }));

}  // namespace
}  // namespace quorbin::host
