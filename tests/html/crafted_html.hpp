#pragma once
// Markup made to keep the HTML parser busy, fill memory or nest past any thread's stack, each at
// about the size of a copied page, with the plain text it holds.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "link_preview/repeated_text.hpp"

namespace quorbin::test {

struct CraftedHtml {
  std::string what;
  std::string html;
  // The text a reader of the whole markup gives.
  std::string text;
  // Whether the parse stays within its limits.
  bool parsed;
};

inline std::vector<CraftedHtml> crafted_html() {
  using link_preview::testing::repeat;
  std::string formatting;
  for (int i = 0; i < 20; ++i) formatting += fmt::format("<b a{}=\"{}\">", i, std::string(5000, 'x'));
  std::string html_attributes;
  for (int i = 0; i < 20'000; ++i) html_attributes += fmt::format("<html a{}>", i);
  return {
      {"svg then self-closed divs", "<svg>" + repeat("<div/>", 40'000) + "end", "end", false},
      {"a select's xmp then nested divs", "<select><xmp><input>" + repeat("<div>", 40'000) + "end", "end", false},
      {"repeated html tags with attributes", html_attributes + "end", "end", true},
      {"open spans, a bold, then text", repeat("<span>", 3'000) + "<b>" + repeat("word ", 100'000),
       repeat("word ", 99'999) + "word", false},
      {"formatting elements with long attributes reopened for every row",
       formatting + "</div>" + repeat("<div>y</div>", 4'000), [] {
         std::string rows = "y";
         for (int i = 1; i < 4'000; ++i) rows += "\r\ny";
         return rows;
       }(),
       true},
      {"unknown elements nested, then unknown end tags", repeat("<span>", 120) + repeat("</zz>", 200'000) + "end", "end", true},
      {"nested svg groups, then stray end tags", "<svg>" + repeat("<g>", 1'000) + repeat("</zz>", 100'000) + "end", "end", false},
  };
}

}  // namespace quorbin::test
