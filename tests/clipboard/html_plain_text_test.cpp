#include <gtest/gtest.h>

#include <string>

#include "case_names.hpp"
#include "clipboard/html_plain_text.hpp"
#include "clipboard/html_references.hpp"

namespace quorbin::clipboard {
namespace {

struct PastedHtml {
  std::string html;
  std::string text;
};

class HtmlPlainText : public ::testing::TestWithParam<PastedHtml> {};

TEST_P(HtmlPlainText, IsWhatTheOtherApplicationReceives) {
  EXPECT_EQ(html_to_plain_text(GetParam().html), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, HtmlPlainText,
    ::testing::Values(
        PastedHtml{"<p>Hello <b>world</b></p>", "Hello world"},
        PastedHtml{"<p>Hello</p><b>world</b>", "Hello\r\nworld"},
        PastedHtml{"<span>up by 5&nbsp;% &amp; more</span>", "up by 5\u00A0% & more"},
        PastedHtml{"<h1>Release notes</h1><ul><li>Faster</li><li>Smaller</li></ul>", "Release notes\r\nFaster\r\nSmaller"},
        PastedHtml{"<H2 class=\"t\">Big</H2><DIV>small</DIV>", "Big\r\nsmall"},
        PastedHtml{"one<br>two<br/>three<BR />four", "one\r\ntwo\r\nthree\r\nfour"},
        // A line break element on an empty line leaves that line empty; empty lines at the ends go.
        PastedHtml{"<br>a<br><br>b<br><br>", "a\r\n\r\nb"},
        PastedHtml{"<table><tr><td>1</td><td>2</td></tr><tr><td>3</td></tr></table>", "12\r\n3"},
        // Source line breaks and indentation are white space, collapsed within a line.
        PastedHtml{"<div>\n  <p>\n    first\n    part\n  </p>\n  <p>second</p>\n</div>\n", "first part\r\nsecond"},
        // Elements that only start with a block element's letters end no line.
        PastedHtml{"<pre>a</pre><b>b</b><hr>c<tbody>d<liner>e</liner>", "abcde"},
        PastedHtml{"&lt;b&gt; is &quot;bold&quot; &amp; it&apos;s &#8220;strong&#8221;", "<b> is \"bold\" & it's \u201Cstrong\u201D"},
        PastedHtml{"&#233;t&#xE9; &#X1F600;", "\u00E9t\u00E9 \U0001F600"},
        // A reference's own text is not white space to collapse: it keeps its characters.
        PastedHtml{"a&#32;&#32;b&nbsp;&nbsp;c", "a  b\u00A0\u00A0c"},
        // A decoded "&lt;" is text, never a tag.
        PastedHtml{"&lt;p&gt;x&lt;/p&gt;", "<p>x</p>"},
        PastedHtml{"AT&T &amp &unknown; &#; &#x; &#12a; & more", "AT&T &amp &unknown; &#; &#x; &#12a; & more"},
        PastedHtml{"&#0; &#xD800; &#x110000; &#99999999999;", "\uFFFD \uFFFD \uFFFD \uFFFD"},
        PastedHtml{"a < b > d", "a d"},
        PastedHtml{"abc<def ghi", "abc"},
        PastedHtml{"", ""}),
    quorbin::test::named_by([](const PastedHtml& c) { return c.html; }));

TEST(CharacterReferences, DecodeOnlyWhatTheyName) {
  EXPECT_EQ(decode_character_references("&amp;lt;"), "&lt;");
  EXPECT_EQ(decode_character_references("&AMP; &Amp; &amp;"), "&AMP; &Amp; &");
  EXPECT_EQ(decode_character_references("x &mdash; y&hellip;"), "x \u2014 y\u2026");
  EXPECT_EQ(decode_character_references("&" + std::string(40, 'a') + ";"), "&" + std::string(40, 'a') + ";");
  EXPECT_EQ(decode_character_references("tail &"), "tail &");
}

}  // namespace
}  // namespace quorbin::clipboard
