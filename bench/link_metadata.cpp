// extract_link_metadata of a 1 MiB page, the largest the fetcher reads: the work a link preview
// does once its page has arrived. Target: under 20 ms (release build).
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "link_preview/link_metadata.hpp"
#include "util/url.hpp"

namespace {

constexpr std::size_t kPageBytes = 1'048'576;

// A news article the way such pages come: a head of meta, link and script elements, a
// navigation bar, the article's paragraphs and a long thread of nested comments, with the
// social meta elements the fetcher looks for in the head.
std::string article_page() {
  std::string page = R"(<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Article</title>)";
  for (int i = 0; i < 20; ++i) page += fmt::format(R"(<link rel="preload" href="/static/chunk-{}.js" as="script">)", i);
  page += R"(<meta property="og:title" content="A headline of reasonable length">)"
          R"(<meta property="og:description" content="The first paragraph, as the site offers it to previews.">)"
          R"(<meta property="og:image" content="/images/lead.jpg"><meta property="og:site_name" content="The Daily">)";
  page += "<script>window.__STATE__ = {";
  for (int i = 0; i < 2000; ++i) page += fmt::format(R"("k{}": "<p>cached {}</p>", )", i, i);
  page += "};</script></head><body><nav><ul>";
  for (int i = 0; i < 200; ++i) page += fmt::format(R"(<li><a href="/section/{}" class="nav-link">Section {}</a></li>)", i, i);
  page += "</ul></nav><main><article>";
  for (int i = 0; i < 300; ++i) {
    page += fmt::format(R"(<p>Paragraph {} of the story, with <a href="/ref/{}">a link</a>, some <em>emphasis</em> )"
                        R"(and plain text that goes on for a while so that the text reads like prose.</p>)", i, i);
  }
  page += "</article><section class=\"comments\">";
  for (int i = 0; page.size() < kPageBytes - 200; ++i) {
    page += fmt::format(R"(<div class="comment" id="c{}"><div class="meta"><span class="author">user{}</span>)"
                        R"(<time datetime="2026-01-01">1 Jan</time></div><div class="text"><p>Comment number {} )"
                        R"(says something about the article.</p></div></div>)", i, i % 97, i);
  }
  page += "</section></main></body></html>";
  page.resize(kPageBytes, ' ');
  return page;
}

void BM_ExtractLinkMetadata1MiB(benchmark::State& state) {
  const std::string page = article_page();
  const auto url = *quorbin::url::Url::parse("https://www.example.com/news/article");
  for (auto _ : state) {
    auto metadata = quorbin::link_preview::extract_link_metadata(page, url);
    benchmark::DoNotOptimize(metadata);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_ExtractLinkMetadata1MiB)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
