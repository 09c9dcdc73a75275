// html_to_plain_text, the text that every paste of an HTML item writes, beside a bare parse of the
// same input by the HTML parser: a copied web page of 1 MiB and of 4 MiB (paragraphs with links
// and references, tables, code blocks, "Q&A" paragraphs), a 4 MiB paragraph of "Q&A " and 4 MiB of
// nested elements. Targets: each conversion under one second; the page's 4 MiB time at most 4.6
// times its 1 MiB time, and its conversion at most 1.5 times its bare parse (release build). The
// nested elements are past the parser's budget, so no bare parse of them is timed.
#include <benchmark/benchmark.h>

#include <gumbo.h>

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "clipboard/html_plain_text.hpp"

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

BENCHMARK(BM_HtmlToPlainText_Page1MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BareParse_Page1MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HtmlToPlainText_Page4MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BareParse_Page4MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HtmlToPlainText_QandA4MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BareParse_QandA4MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HtmlToPlainText_Nested4MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
