// html_to_plain_text, the text that every paste of an HTML item writes, beside a bare parse of the
// same input by the HTML parser: a copied web page of 1 MiB and of 4 MiB (paragraphs with links
// and references, tables, code blocks, "Q&A" paragraphs), a 4 MiB paragraph of "Q&A " and 4 MiB of
// nested elements. Targets: each conversion under one second; the page's 4 MiB time at most 4.6
// times its 1 MiB time, and its conversion at most 1.5 times its bare parse (release build). The
// nested elements are past the parser's limits, so no bare parse of them is timed.
// Beside them, markup made to keep the parser busy, each of the page's 1 MiB, read both as an
// item's text and as a link's metadata; "vs_page" is its time over the page's (target: at most 4).
#include <benchmark/benchmark.h>

#include <gumbo.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "clipboard/html_plain_text.hpp"
#include "link_preview/link_metadata.hpp"
#include "util/url.hpp"

namespace {

constexpr std::size_t kMiB = 1'048'576;

std::string repeated(std::string_view piece, std::size_t bytes) {
  std::string out;
  out.reserve(bytes + piece.size());
  while (out.size() < bytes) out += piece;
  return out;
}

// Sections of an article as a browser copies them, until the page has `bytes`.
std::string web_page(std::size_t bytes) {
  std::string page;
  page.reserve(bytes + 4096);
  for (int i = 0; page.size() < bytes; ++i) {
    page += fmt::format("<h2 id=\"s{}\">Section {}</h2>", i, i);
    for (int p = 0; p < 3; ++p) {
      page += fmt::format(
          "<p>Paragraph {} says <a href=\"https://example.com/articles/{}\" class=\"link\">something linked</a>, "
          "&ldquo;quoted&rdquo; and caf&eacute; &amp; more &#8212; with <b>bold</b> and <em>stressed</em> words "
          "that read like prose&hellip;</p>\n",
          p, i);
    }
    page += "<table class=\"data\"><thead><tr><th>Name</th><th>Weight</th><th>Note</th></tr></thead><tbody>";
    for (int r = 0; r < 8; ++r) page += fmt::format("<tr><td>Item {}</td><td>{}&nbsp;kg</td><td>ok</td></tr>", r, r * i);
    page += "</tbody></table>\n";
    page += fmt::format("<pre><code>def weight(item):\n    return item.mass * {}\n\nprint(weight(x))\n</code></pre>\n", i);
    page += "<p>" + repeated("Q&A ", 400) + "</p>\n";
  }
  return page;
}

const std::string& page_1mib() {
  static const std::string page = web_page(kMiB);
  return page;
}
const std::string& page_4mib() {
  static const std::string page = web_page(4 * kMiB);
  return page;
}
const std::string& questions_4mib() {
  static const std::string html = "<p>" + repeated("Q&A ", 4 * kMiB) + "</p>";
  return html;
}
const std::string& nested_4mib() {
  static const std::string html = repeated("<div>x", 4 * kMiB);
  return html;
}

void run_conversion(benchmark::State& state, const std::string& html) {
  for (auto _ : state) {
    std::string text = quorbin::clipboard::html_to_plain_text(html);
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(html.size()));
}

// The parse alone, as the conversion asks for it.
void run_bare_parse(benchmark::State& state, const std::string& html) {
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  for (auto _ : state) {
    GumboOutput* output = gumbo_parse_with_options(&options, html.data(), html.size());
    benchmark::DoNotOptimize(output);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(html.size()));
}

void BM_HtmlToPlainText_Page1MiB(benchmark::State& state) { run_conversion(state, page_1mib()); }
void BM_HtmlToPlainText_Page4MiB(benchmark::State& state) { run_conversion(state, page_4mib()); }
void BM_HtmlToPlainText_QandA4MiB(benchmark::State& state) { run_conversion(state, questions_4mib()); }
void BM_HtmlToPlainText_Nested4MiB(benchmark::State& state) { run_conversion(state, nested_4mib()); }
void BM_BareParse_Page1MiB(benchmark::State& state) { run_bare_parse(state, page_1mib()); }
void BM_BareParse_Page4MiB(benchmark::State& state) { run_bare_parse(state, page_4mib()); }
void BM_BareParse_QandA4MiB(benchmark::State& state) { run_bare_parse(state, questions_4mib()); }

// The metadata reader parses a page up to its last meta element.
constexpr std::string_view kMeta = R"(<meta property="og:title" content="Title">)";

// Markup that the old cost estimate let through or that takes the parser's limits to their edge,
// filled to the page's size, a meta element at its end.
std::string crafted(std::string_view head, std::string_view piece) {
  return std::string(head) + repeated(piece, kMiB - head.size()) + std::string(kMeta);
}

std::string formatting_with_attributes() {
  std::string head;
  for (int i = 0; i < 20; ++i) head += fmt::format("<b a{}=\"{}\">", i, std::string(5000, 'x'));
  return head + "</div>";
}

std::string html_tags_with_attributes() {
  std::string out;
  for (int i = 0; out.size() < kMiB; ++i) out += fmt::format("<html a{}>", i);
  return out + std::string(kMeta);
}

std::string repeated_count(std::string_view piece, std::size_t times) { return repeated(piece, piece.size() * times); }

const std::vector<std::pair<std::string, std::string>>& crafted_inputs() {
  static const std::vector<std::pair<std::string, std::string>> inputs{
      {"SvgSelfClosedDivs", crafted("<svg>", "<div/>")},
      {"SelectXmpNestedDivs", crafted("<select><xmp><input>", "<div>")},
      {"HtmlTagsWithAttributes", html_tags_with_attributes()},
      {"OpenSpansBoldText", crafted(repeated_count("<span>", 3000) + "<b>", "word ")},
      {"FormattingReopenedPerRow", crafted(formatting_with_attributes(), "<div>y</div>")},
      {"DeepestSpansUnknownEndTags", crafted(repeated_count("<span>", 125), "</zz>")},
      {"DeepestSpansBoldText", crafted(repeated_count("<span>", 125) + "<b>", "word ")},
      {"DeepestMathStrayEndTags", crafted("<math>" + repeated_count("<mi>", 30), "</zz>")},
  };
  return inputs;
}

// Milliseconds that `read` takes on `html`, the least of a few runs.
template <class Read>
double least_ms(const std::string& html, Read read) {
  double least = 1e300;
  for (int i = 0; i < 5; ++i) {
    auto start = std::chrono::steady_clock::now();
    read(html);
    least = std::min(least, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return least;
}

void convert(const std::string& html) { benchmark::DoNotOptimize(quorbin::clipboard::html_to_plain_text(html)); }

void read_metadata(const std::string& html) {
  static const auto url = quorbin::url::Url::parse("https://example.com/");
  benchmark::DoNotOptimize(quorbin::link_preview::extract_link_metadata(html, *url));
}

template <class Read>
void run_crafted(benchmark::State& state, const std::string& html, Read read) {
  static const double page_ms = least_ms(page_1mib() + std::string(kMeta), read);
  for (auto _ : state) read(html);
  state.counters["vs_page"] = least_ms(html, read) / page_ms;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(html.size()));
}

[[maybe_unused]] const bool kCraftedRegistered = [] {
  for (const auto& [name, html] : crafted_inputs()) {
    const std::string* input = &html;
    benchmark::RegisterBenchmark(("BM_HtmlToPlainText_Crafted/" + name).c_str(),
                                 [input](benchmark::State& state) { run_crafted(state, *input, convert); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_LinkMetadata_Crafted/" + name).c_str(),
                                 [input](benchmark::State& state) { run_crafted(state, *input, read_metadata); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

BENCHMARK(BM_HtmlToPlainText_Page1MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BareParse_Page1MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HtmlToPlainText_Page4MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BareParse_Page4MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HtmlToPlainText_QandA4MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BareParse_QandA4MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HtmlToPlainText_Nested4MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
