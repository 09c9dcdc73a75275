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
  std::string paragraph_formatting;
  for (int i = 0; i < 5'000; ++i) paragraph_formatting += fmt::format("<b class=c{}>", i);
  std::string many_attributes = "<a";
  for (int i = 0; i < 100'000; ++i) many_attributes += fmt::format(" x{}", i);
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
      {"deeply nested blocks", repeat("<div>", 200'000) + "end", "end", false},
      {"deeply nested inline elements", repeat("<span>", 170'000) + "end", "end", false},
      {"unclosed formatting elements", repeat("<b>", 300'000) + "end", "end", false},
      {"self-closed blocks, the slash meaning nothing in HTML", repeat("<div/>", 170'000) + "end", "end", false},
      {"end tags ignored under blocks", repeat("<span><div></span>", 55'000) + "end", "end", false},
      {"formatting elements rebuilt in every paragraph", paragraph_formatting + repeat("<p>x</p>", 100'000), [] {
         std::string lines = "x";
         for (int i = 1; i < 100'000; ++i) lines += "\r\nx";
         return lines;
       }(),
       false},
      {"a style inside svg full of nested elements and stray end tags",
       "<svg><style>" + repeat("<g>", 120'000) + repeat("</zz>", 120'000) + "</style></svg>end", "end", false},
      {"a title inside math full of nested elements and stray end tags",
       "<math><title>" + repeat("<mi>", 110'000) + repeat("</zz>", 110'000) + "</title></math>end", "end", false},
      {"one tag with a hundred thousand attributes", many_attributes + ">end", "end", true},
  };
}

}  // namespace quorbin::test
