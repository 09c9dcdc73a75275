#include <gtest/gtest.h>

#include <algorithm>

#include "image/webp.hpp"
#include "link_preview/http_client.hpp"
#include "link_preview/images.hpp"
#include "link_preview/link_image.hpp"
#include "link_preview/link_preview_test_support.hpp"
#include "util/log.hpp"
#include "util/time.hpp"

namespace quorbin::link_preview {
namespace {

using namespace std::chrono_literals;
using testing::Reply;

const std::vector<std::pair<std::string, std::string>> kHtml = {{"Content-Type", "text/html; charset=utf-8"}};

std::string page_with(std::string_view head) { return fmt::format("<html><head>{}</head><body>Hi</body></html>", head); }

class FetchTest : public testing::LinkPreviewTest {
 protected:
  std::string link(std::string_view path, std::string_view host = "site.test") { return server_.url(host, path); }

  void serve_page(const std::string& path, std::string head) {
    server_.serve(path, {.headers = kHtml, .body = page_with(head)});
  }

  void redirect(const std::string& path, int status, std::string location) {
    server_.serve(path, {.status = status, .headers = {{"Location", std::move(location)}}});
  }

  std::vector<std::string> targets() {
    std::vector<std::string> out;
    for (const auto& request : server_.requests()) out.push_back(request.target);
    return out;
  }

  std::string failure_line(std::string_view host, std::string_view text) {
    return fmt::format("link_preview: fetch failed for {}: {}", host, text);
  }

  std::filesystem::path image_file() { return thumbnails_dir() / "links" / link_image_file_name(id()); }

  void expect_failed_record() {
    EXPECT_EQ(column("link_failed"), "1");
    for (const char* name : {"link_title", "link_description", "link_image_path", "link_site_name"})
      EXPECT_EQ(column(name), std::nullopt) << name;
    EXPECT_EQ(column("link_fetched_at"), util::store_time_text(clock_.now_utc()));
  }

  log::Capture log_;
};

TEST_F(FetchTest, StoresThePreviewAndTellsEveryWindow) {
  serve_page("/page", R"(<meta property="og:title" content="Title"><meta name="description" content="Desc">
                         <meta property="og:image" content="/img.png">)");
  server_.serve("/img.png", {.headers = {{"Content-Type", "image/png"}}, .body = testing::png(1000, 500)});
  clock_.advance(90s);
  fetch(link("/page"));

  EXPECT_EQ(column("link_title"), "Title");
  EXPECT_EQ(column("link_description"), "Desc");
  EXPECT_EQ(column("link_image_path"), "links\\" + link_image_file_name(id()));
  EXPECT_EQ(column("link_site_name"), "site.test");
  EXPECT_EQ(column("link_fetched_at"), util::store_time_text(clock_.now_utc()));
  EXPECT_EQ(column("link_failed"), "0");
  auto stored = image::decode_webp(quorbin::test::read_file(image_file()));
  ASSERT_TRUE(stored) << stored.error().message;
  EXPECT_EQ(stored->width(), 480u);
  EXPECT_EQ(stored->height(), 240u);
  EXPECT_EQ(events_.events(), (std::vector<testing::Event>{{"link-preview-updated", testing::updated_payload(id_text())}}));

  auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 2u);
  const std::string host = fmt::format("site.test:{}", server_.port());
  EXPECT_EQ(requests[0].target, "/page");
  EXPECT_EQ(requests[0].headers["host"], host);  // site.test is known to no resolver but the guard's
  EXPECT_EQ(requests[0].headers["user-agent"], USER_AGENT);
  EXPECT_EQ(requests[0].headers["accept"], "text/html,application/xhtml+xml");
  EXPECT_EQ(requests[0].headers["accept-language"], "en;q=0.9");
  EXPECT_EQ(requests[0].headers["accept-encoding"], "gzip,br");
  EXPECT_EQ(requests[1].target, "/img.png");
  EXPECT_EQ(requests[1].headers["host"], host);
  EXPECT_EQ(requests[1].headers["accept"], "image/*");
  EXPECT_EQ(requests[1].headers["user-agent"], USER_AGENT);
}

TEST_F(FetchTest, FollowsFiveRedirectsAndFailsOnTheSixth) {
  const int statuses[] = {301, 302, 303, 307, 308, 302};
  for (int i = 0; i < 6; ++i) {
    redirect(fmt::format("/ok{}", i), statuses[i], fmt::format("/ok{}", i + 1));
    redirect(fmt::format("/over{}", i), statuses[i], fmt::format("/over{}", i + 1));
  }
  serve_page("/ok5", R"(<title>Five hops</title>)");  // replaces the sixth redirect of the first chain
  serve_page("/over6", R"(<title>Never read</title>)");

  fetch(link("/ok0"));
  EXPECT_EQ(column("link_title"), "Five hops");
  EXPECT_EQ(targets(), (std::vector<std::string>{"/ok0", "/ok1", "/ok2", "/ok3", "/ok4", "/ok5"}));

  fetch(link("/over0"));
  expect_failed_record();
  EXPECT_TRUE(log_.has(log::Level::Debug, failure_line("site.test", "http: Number of redirects hit maximum amount")));
  auto all = targets();
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& t) { return t.starts_with("/over"); }), 6);
  EXPECT_EQ(std::find(all.begin(), all.end(), "/over6"), all.end());
}

TEST_F(FetchTest, ARedirectToARefusedHostIsBlockedBeforeAnyRequestToIt) {
  serve_page("/secret", "<title>Local</title>");
  const std::string port = std::to_string(server_.port());
  for (const std::string& target : std::vector<std::string>{"http://127.0.0.1:" + port + "/secret", "http://localhost:" + port + "/secret",
                                    "http://[::1]:" + port + "/secret", "http://lan.test/secret",
                                    "http://unknown.test/secret"}) {
    redirect("/start", 302, target);
    fetch(link("/start"));
    expect_failed_record();
  }
  EXPECT_EQ(targets(), std::vector<std::string>(5, "/start"));
  EXPECT_TRUE(log_.has(log::Level::Debug, failure_line("site.test", "blocked by SSRF guard")));
  EXPECT_EQ(events_.events().size(), 5u);
}

TEST_F(FetchTest, RefusedLinksEndAsFailuresWithoutAnyRequest) {
  struct Case {
    std::string link;
    std::string host;
    std::string text;
  };
  const std::string port = std::to_string(server_.port());
  const Case cases[] = {
      {"ftp://site.test/file", "site.test", "blocked by SSRF guard"},
      {"mailto:someone@site.test", "(no host)", "blocked by SSRF guard"},
      {"http://192.168.1.1/", "192.168.1.1", "blocked by SSRF guard"},
      {"http://localhost:" + port + "/", "localhost", "blocked by SSRF guard"},
      {"http://127.0.0.1:" + port + "/", "127.0.0.1", "blocked by SSRF guard"},
      {"http://lan.test/", "lan.test", "blocked by SSRF guard"},
      {"http://unknown.test/", "unknown.test", "blocked by SSRF guard"},
      {"not a link", "(no host)", "invalid url"},
      {"http://", "(no host)", "invalid url"},
  };
  for (const Case& c : cases) {
    fetch(c.link);
    expect_failed_record();
    EXPECT_TRUE(log_.has(log::Level::Debug, failure_line(c.host, c.text))) << c.link;
  }
  EXPECT_TRUE(server_.requests().empty());
  EXPECT_EQ(events_.events().size(), std::size(cases));
}

TEST_F(FetchTest, PageBodiesAreCappedAfterDecoding) {
  struct Encoding {
    const char* name;
    std::string (*encode)(std::string_view);
  };
  const Encoding encodings[] = {{"identity", nullptr}, {"gzip", &testing::gzip}, {"br", &testing::brotli}};
  for (const Encoding& encoding : encodings) {
    for (std::size_t size : {PAGE_BODY_CAP, PAGE_BODY_CAP + 1}) {
      std::string html = "<title>Big</title>";
      html.resize(size, 'x');
      Reply reply{.headers = kHtml, .body = html};
      if (encoding.encode) {
        reply.body = encoding.encode(html);
        reply.headers.emplace_back("Content-Encoding", encoding.name);
      }
      server_.serve("/big", reply);
      fetch(link("/big"));
      SCOPED_TRACE(fmt::format("{} bytes, {}", size, encoding.name));
      if (size == PAGE_BODY_CAP) {
        EXPECT_EQ(column("link_title"), "Big");
        EXPECT_EQ(column("link_failed"), "0");
      } else {
        expect_failed_record();
      }
    }
  }
  EXPECT_TRUE(log_.has(log::Level::Debug, failure_line("site.test", "body too large")));
}

TEST_F(FetchTest, OnlyHtmlContentTypesArePages) {
  struct Case {
    std::optional<std::string> content_type;
    bool html;
  };
  const Case cases[] = {
      {"text/html; charset=utf-8", true}, {"application/xhtml+xml", true}, {"text/html", true},
      {"application/vnd.xhtml-like", true}, {"TEXT/HTML", false}, {"application/json", false},
      {std::nullopt, false}, {"text/html\x01", false}, {" text/html", true},
  };
  for (const Case& c : cases) {
    Reply reply{.body = page_with("<title>Typed</title>")};
    if (c.content_type) reply.headers = {{"Content-Type", *c.content_type}};
    server_.serve("/typed", reply);
    fetch(link("/typed"));
    SCOPED_TRACE(c.content_type.value_or("(none)"));
    if (c.html) {
      EXPECT_EQ(column("link_title"), "Typed");
    } else {
      expect_failed_record();
    }
  }
  EXPECT_TRUE(log_.has(log::Level::Debug, failure_line("site.test", "non-html content")));
}

TEST_F(FetchTest, StatusesOutsideSuccessFail) {
  struct Case {
    Reply reply;
    std::string text;
  };
  const Case cases[] = {
      {{.status = 404, .headers = kHtml, .body = page_with("<title>Not found</title>")}, "http: status 404"},
      {{.status = 500, .headers = kHtml}, "http: status 500"},
      {{.status = 204}, "non-html content"},
      {{.status = 301, .headers = kHtml}, "http: status 301"},  // no Location: not followed
  };
  for (const Case& c : cases) {
    server_.serve("/status", c.reply);
    fetch(link("/status"));
    expect_failed_record();
    EXPECT_TRUE(log_.has(log::Level::Debug, failure_line("site.test", c.text))) << c.text;
  }
}

TEST_F(FetchTest, AStalledBodyEndsAtTheDeadline) {
  timeout_ = 300ms;
  server_.serve("/slow", {.headers = kHtml, .body = std::string(1000, 'x'), .stall_after = 10});
  fetch(link("/slow"));
  expect_failed_record();
  auto records = log_.records();
  auto line = std::find_if(records.begin(), records.end(), [](const log::Record& r) {
    return r.message.starts_with("link_preview: fetch failed for site.test: http: ");
  });
  ASSERT_NE(line, records.end());
  EXPECT_NE(line->message.find("timed out"), std::string::npos) << line->message;
}

TEST_F(FetchTest, ImageProblemsLeaveOnlyTheImageOut) {
  struct Case {
    const char* what;
    std::string reference;
    Reply reply;
    bool stored;
  };
  const std::string port = std::to_string(server_.port());
  const Case cases[] = {
      {"a GIF", "/pic", {.headers = {{"Content-Type", "image/gif"}}, .body = testing::kGif}, false},
      {"an SVG", "/pic", {.body = "<svg xmlns='http://www.w3.org/2000/svg'/>"}, false},
      {"a 404", "/pic", {.status = 404, .body = testing::png(10, 10)}, false},
      {"one byte over the cap", "/pic", {.body = testing::padded_bmp(600, 300, IMAGE_BODY_CAP + 1)}, false},
      {"exactly the cap", "/pic", {.body = testing::padded_bmp(600, 300, IMAGE_BODY_CAP)}, true},
      {"a refused host", "http://127.0.0.1:" + port + "/pic", {.body = testing::png(10, 10)}, false},
      {"no host", "data:image/png;base64,iVBORw0KGgo=", {}, false},
      {"a reference that does not resolve", "http://[bad/pic", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ignored;
    std::filesystem::remove(image_file(), ignored);
    serve_page("/page", fmt::format(R"(<meta property="og:title" content="T"><meta property="og:image" content="{}">)",
                                    c.reference));
    server_.serve("/pic", c.reply);
    fetch(link("/page"));
    EXPECT_EQ(column("link_failed"), "0");
    EXPECT_EQ(column("link_title"), "T");
    if (c.stored) {
      EXPECT_EQ(column("link_image_path"), "links\\" + link_image_file_name(id()));
      auto stored = image::decode_webp(quorbin::test::read_file(image_file()));
      ASSERT_TRUE(stored);
      EXPECT_EQ(stored->width(), 480u);
      EXPECT_EQ(stored->height(), 240u);
    } else {
      EXPECT_EQ(column("link_image_path"), std::nullopt);
      EXPECT_FALSE(std::filesystem::exists(image_file()));
    }
  }
  EXPECT_EQ(events_.events().size(), std::size(cases));
}

TEST_F(FetchTest, ARootRelativeImageResolvesAgainstTheLinkAsCaptured) {
  redirect("/start", 302, link("/moved/page", "images.test"));
  serve_page("/moved/page", R"(<meta property="og:image" content="/pic.png">)");
  server_.serve("/pic.png", {.body = testing::png(20, 10)});
  fetch(link("/start"));

  auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1].headers["host"], fmt::format("images.test:{}", server_.port()));
  EXPECT_EQ(requests[2].target, "/pic.png");
  EXPECT_EQ(requests[2].headers["host"], fmt::format("site.test:{}", server_.port()));
  EXPECT_EQ(column("link_image_path"), "links\\" + link_image_file_name(id()));
}

TEST_F(FetchTest, AFailureReplacesAnEarlierPreviewAndIsAnnounced) {
  quorbin::test::exec(*store_, "UPDATE clipboard_items SET link_title = 'Old', link_description = 'Old', "
                               "link_site_name = 'Old', link_image_path = 'links\\old.webp'");
  clock_.advance(5min);
  fetch(link("/missing"));
  expect_failed_record();
  EXPECT_EQ(events_.events(), (std::vector<testing::Event>{{"link-preview-updated", testing::updated_payload(id_text())}}));
}

TEST_F(FetchTest, APreviewWhoseRowHasGoneLeavesNoImageFileBehind) {
  serve_page("/page", R"(<meta property="og:image" content="/pic.png">)");
  server_.serve("/pic.png", {.body = testing::png(20, 10)});
  quorbin::test::exec(*store_, "DELETE FROM clipboard_items");
  fetch(link("/page"));
  EXPECT_EQ(targets(), (std::vector<std::string>{"/page", "/pic.png"}));
  EXPECT_FALSE(std::filesystem::exists(image_file()));
  // The windows are told all the same: they reload and find the item gone.
  EXPECT_EQ(events_.events().size(), 1u);
}

TEST_F(FetchTest, AFailedStoreUpdateIsLoggedAndNotAnnounced) {
  serve_page("/page", "<title>T</title>");
  quorbin::test::exec(*store_, "DROP TABLE clipboard_items");
  fetch(link("/page"));
  EXPECT_TRUE(log_.has(log::Level::Warn, "link_preview: store update failed: no such table: clipboard_items"));
  EXPECT_TRUE(events_.events().empty());
}

TEST_F(FetchTest, AFailedEmitIsLoggedAfterTheRowIsUpdated) {
  serve_page("/page", "<title>T</title>");
  events_.fail_next();
  fetch(link("/page"));
  EXPECT_EQ(column("link_title"), "T");
  EXPECT_TRUE(log_.has(log::Level::Warn, "link_preview: emit failed: the host is shutting down"));
}

TEST_F(FetchTest, LogLinesNameTheHostAndNothingElseOfTheLink) {
  fetch(fmt::format("http://user:pw-SECRET@site.test:{}/reset/SECRET?token=SECRET#SECRET", server_.port()));
  EXPECT_TRUE(log_.has(log::Level::Debug, failure_line("site.test", "http: status 404")));
  for (const log::Record& record : log_.records()) EXPECT_EQ(record.message.find("SECRET"), std::string::npos) << record.message;
}

TEST_F(FetchTest, AnIpv6AddressIsPinnedLikeAnyOther) {
  const IpAddress v6_loopback = *parse_ip_literal("::1");
  testing::TestHttpServer v6_server("::1");
  v6_server.serve("/page", {.headers = kHtml, .body = page_with("<title>Over IPv6</title>")});
  testing::MapResolver resolver({{"v6.test", {v6_loopback}}});
  fetch_link_preview({.services = {.runtime = runtime_, .events = events_, .resolver = resolver,
                                    .allowed_local = {v6_loopback}},
                       .store = store_,
                       .id = id(),
                       .url_text = v6_server.url("v6.test", "/page"),
                       .thumbnails_dir = thumbnails_dir()});
  EXPECT_EQ(column("link_title"), "Over IPv6");
}

TEST_F(FetchTest, StartLinkPreviewFetchesOnTheRuntime) {
  serve_page("/page", "<title>Later</title>");
  start_link_preview(services(), store_, id(), link("/page"), thumbnails_dir());
  EXPECT_EQ(events_.wait_for(1).size(), 1u);
  EXPECT_EQ(column("link_title"), "Later");
}

TEST_F(FetchTest, WithPreviewsSwitchedOffNothingIsFetchedOrSentAndTheRowIsMarkedAsWithoutPreview) {
  serve_page("/page", "<title>T</title>");
  LINK_PREVIEWS_ENABLED = false;
  start_link_preview(services(), store_, id(), link("/page?token=SECRET"), thumbnails_dir());
  LINK_PREVIEWS_ENABLED = true;
  EXPECT_TRUE(log_.has(log::Level::Debug, "link_preview: previews disabled, skipping site.test"));
  EXPECT_TRUE(server_.requests().empty());
  EXPECT_TRUE(events_.events().empty());
  // Marked before start_link_preview returns, so a window that reads the row next sees no fetch
  // to wait for.
  EXPECT_EQ(column("link_failed"), "1");
  EXPECT_EQ(column("link_fetched_at"), std::nullopt);
}

TEST_F(FetchTest, ALaterSuccessfulFetchClearsTheMarkOfASkippedLink) {
  serve_page("/page", "<title>Back on</title>");
  LINK_PREVIEWS_ENABLED = false;
  start_link_preview(services(), store_, id(), link("/page"), thumbnails_dir());
  LINK_PREVIEWS_ENABLED = true;
  ASSERT_EQ(column("link_failed"), "1");
  // The same link captured or imported again once previews are back on.
  start_link_preview(services(), store_, id(), link("/page"), thumbnails_dir());
  EXPECT_EQ(events_.wait_for(1).size(), 1u);
  EXPECT_EQ(column("link_failed"), "0");
  EXPECT_EQ(column("link_title"), "Back on");
  EXPECT_EQ(column("link_fetched_at"), util::store_time_text(clock_.now_utc()));
}

}  // namespace
}  // namespace quorbin::link_preview
