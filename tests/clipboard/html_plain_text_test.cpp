#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.hpp"
#include "clipboard/html_block.hpp"
#include "clipboard/html_plain_text.hpp"
#include "clipboard/html_references.hpp"
#include "clipboard/html_scanned_text.hpp"
#include "clipboard/html_tree_text.hpp"
#include "html/crafted_html.hpp"
#include "link_preview/repeated_text.hpp"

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
        PastedHtml{"<p>a</p><br><p>b</p>", "a\r\n\r\nb"},
        // Paragraphs, headings and nested blocks end one line each, never a blank one.
        PastedHtml{"<h1>Title</h1><p>One</p><p>Two</p><ul><li>a<ul><li>b</li></ul></li></ul>", "Title\r\nOne\r\nTwo\r\na\r\nb"},
        PastedHtml{"Before<blockquote>Quoted</blockquote>After", "Before\r\nQuoted\r\nAfter"},
        PastedHtml{"<dt>Term</dt><dd>Def</dd>", "Term\r\nDef"},
        PastedHtml{"one<hr>two<section>three</section>four", "one\r\ntwo\r\nthree\r\nfour"},
        // Source line breaks and indentation are white space, collapsed within a line.
        PastedHtml{"<div>\n  <p>\n    first\n    part\n  </p>\n  <p>second</p>\n</div>\n", "first part\r\nsecond"},
        // A table part outside a table is ignored; elements that only start with a block element's
        // letters end no line.
        PastedHtml{"<pre>a</pre><b>b</b><hr>c<tbody>d<liner>e</liner>", "a\r\nb\r\ncde"},
        // Code keeps its lines and indentation; the line feed right after <pre> is no line.
        PastedHtml{"<pre>def f():\n    return 1\n\nprint(f())</pre>", "def f():\r\n    return 1\r\n\r\nprint(f())"},
        PastedHtml{"a<pre>\n  b\n</pre>c", "a\r\n  b\r\nc"},
        PastedHtml{"<pre>a\r\n  b\rc</pre>", "a\r\n  b\r\nc"},
        PastedHtml{"<textarea>a\n  b</textarea><listing>x  y</listing>", "a\r\n  b\r\nx  y"},
        // The cells of a row are separated by tabs, as a spreadsheet takes them; empty cells too.
        PastedHtml{"<table><tr><td>1</td><td>2</td></tr><tr><td>3</td></tr></table>", "1\t2\r\n3"},
        PastedHtml{"<table><tr><th>Name</th><th>Age</th></tr><tr><td>Bob</td><td>42</td></tr></table>", "Name\tAge\r\nBob\t42"},
        PastedHtml{"<table>\n <tr>\n  <td> a </td>\n  <td></td>\n  <td> c </td>\n </tr>\n</table>", "a\t\tc"},
        // A fragment cut from inside a table is read as the table it came from.
        PastedHtml{"<col width=64><tr><td>Name</td><td>Age</td></tr><tr><td>Bob</td><td>42</td></tr>", "Name\tAge\r\nBob\t42"},
        PastedHtml{"\r\n<!--StartFragment--><TR><td>1</td><td>2</td></TR>", "1\t2"},
        PastedHtml{"<td>1</td><th>2</th>", "1\t2"},
        // A fragment that starts at a cell keeps its later rows.
        PastedHtml{"<td>a</td></tr><tr><td>b</td></tr>", "a\r\nb"},
        PastedHtml{"<th>a</th><td>b</td></tr><tr><td>c</td><td>d</td></tr>", "a\tb\r\nc\td"},
        // Blocks at a cell's edges end no line: word processors, mail and wikis put paragraphs and
        // divisions in their cells.
        PastedHtml{"<table><tr><td><p>Name</p></td><td><p>Qty</p></td></tr>"
                   "<tr><td><p>Tea</p></td><td><p>2</p></td></tr></table>",
                   "Name\tQty\r\nTea\t2"},
        PastedHtml{"<table class=MsoTableGrid border=1 cellspacing=0 cellpadding=0>\r\n <tr>\r\n"
                   "  <td width=301 valign=top style='width:225.4pt'>\r\n  <p class=MsoNormal>Name<o:p></o:p></p>\r\n"
                   "  </td>\r\n  <td width=301 valign=top>\r\n  <p class=MsoNormal>Qty<o:p></o:p></p>\r\n  </td>\r\n"
                   " </tr>\r\n <tr>\r\n  <td>\r\n  <p class=MsoNormal>Tea</p>\r\n  </td>\r\n  <td>\r\n"
                   "  <p class=MsoNormal>2</p>\r\n  </td>\r\n </tr>\r\n</table>",
                   "Name\tQty\r\nTea\t2"},
        PastedHtml{"<table><tr><td><div><div><span>a</span></div></div></td><td><div>b</div><br></td></tr></table>",
                   "a\tb"},
        PastedHtml{"<p>Intro</p><table><tr><td><p>x</p></td><td><p>y</p></td></tr></table><p>Outro</p>",
                   "Intro\r\nx\ty\r\nOutro"},
        // Only blocks and line breaks between a cell's texts end lines inside its row.
        PastedHtml{"<table><tr><td>a<p>b</p>c</td><td>d<br>e</td><td><p>f</p><p>g</p></td></tr></table>",
                   "a\r\nb\r\nc\td\r\ne\tf\r\ng"},
        PastedHtml{"<table><tr><td>x</td></tr><tr><td><br><br>a<br><br></td><td>b</td></tr></table>", "x\r\na\tb"},
        // An empty row keeps its line, so that a column keeps its gaps, and a row of empty cells
        // keeps its tabs. Empty lines at the text's ends still go.
        PastedHtml{"<table><tr><td>a</td></tr><tr><td></td></tr><tr><td>c</td></tr></table>", "a\r\n\r\nc"},
        PastedHtml{"<table><tr><td>a</td><td>b</td></tr><tr><td> </td><td><p></p></td></tr><tr></tr>"
                   "<tr><td>c</td><td>d</td></tr></table>",
                   "a\tb\r\n\t\r\n\r\nc\td"},
        PastedHtml{"<p>x</p><table><tr><td></td></tr><tr><td>a</td></tr><tr><td></td></tr><tr><td></td></tr></table>",
                   "x\r\n\r\na"},
        PastedHtml{"<table><tr><td></td></tr><tr><td>a</td></tr><tr><td></td></tr></table>b", "a\r\n\r\nb"},
        // A table in a cell follows the same rules, its rows lines within that cell.
        PastedHtml{"<table><tr><td>a</td><td><table><tr><td>b</td><td>c</td></tr><tr><td></td></tr>"
                   "<tr><td>d</td></tr></table></td><td>e</td></tr><tr><td>f</td></tr></table>",
                   "a\tb\tc\r\n\r\nd\te\r\nf"},
        PastedHtml{"<table><tr><td>x</td></tr><tr><td><table><tr><td></td></tr></table></td><td>a</td></tr></table>",
                   "x\r\n\ta"},
        // Markup is never text: attribute values, comments, and what a browser does not show.
        PastedHtml{"<img alt=\"x > y\" src=\"a.png\">Caption", "Caption"},
        PastedHtml{"keep<!-- a > b -->this", "keepthis"},
        PastedHtml{"<style>p{color:red}</style><p>Text</p><script>if(ad){x()}</script>", "Text"},
        PastedHtml{"<head><title>T</title></head>a<noscript>Enable scripts</noscript><iframe>frame</iframe>"
                   "<template>t</template><noembed>e</noembed><noframes>f</noframes>b",
                   "ab"},
        PastedHtml{"<![CDATA[x > y]]>z", "y]]>z"},
        PastedHtml{"a < b > d", "a < b > d"},
        PastedHtml{"abc<def ghi", "abc"},
        PastedHtml{"&lt;b&gt; is &quot;bold&quot; &amp; it&apos;s &#8220;strong&#8221;", "<b> is \"bold\" & it's \u201Cstrong\u201D"},
        PastedHtml{"&#233;t&#xE9; &#X1F600;", "\u00E9t\u00E9 \U0001F600"},
        // Numbers 128 to 159 are read through the Windows-1252 table.
        PastedHtml{"a&#150;b c&#146;s &#128;", "a\u2013b c\u2019s \u20AC"},
        // A decoded space is white space like any other; U+00A0 and other Unicode spaces stay.
        PastedHtml{"a&#32;&#32;b&nbsp;&nbsp;c&#8195;&#8195;d", "a b\u00A0\u00A0c\u2003\u2003d"},
        // A decoded "&lt;" is text, never a tag.
        PastedHtml{"&lt;p&gt;x&lt;/p&gt;", "<p>x</p>"},
        // Legacy names need no ";"; "&#12" is a form feed, white space.
        PastedHtml{"AT&T &amp &unknown; &#; &#x; &#12a; & more", "AT&T & &unknown; &#; &#x; a; & more"},
        PastedHtml{"&AMP; &Amp; &ampx &notit;", "& &Amp; &x \u00ACit;"},
        PastedHtml{"&#0; &#xD800; &#x110000; &#99999999999;", "\uFFFD \uFFFD \uFFFD \uFFFD"},
        // A whole clipboard block gives its fragment's text, nothing of its header or head.
        PastedHtml{test::browser_html_block("<p>Hello &amp; world</p>"), "Hello & world"},
        PastedHtml{"", ""}),
    quorbin::test::named_by([](const PastedHtml& c) { return c.html; }));

// Nesting past the parser's depth: the whole text is read by the linear scan, which knows no pre
// element.
TEST(HtmlPlainText, DeeplyNestedMarkupIsScannedWhole) {
  using link_preview::testing::repeat;
  const std::string html = repeat("<div>", 50'000) + "x" + repeat("</div>", 50'000) + "<pre>a\n  b</pre>";
  ASSERT_EQ(tree_plain_text(html), std::nullopt);
  EXPECT_EQ(html_to_plain_text(html), "x\r\na b");
}

class CraftedHtmlText : public ::testing::TestWithParam<test::CraftedHtml> {};

// Markup made to keep the parser busy or fill memory gives all of its text, from the tree when the
// parse stays within its limits and from the linear scan when it does not.
TEST_P(CraftedHtmlText, GivesTheWholeText) {
  EXPECT_EQ(tree_plain_text(GetParam().html).has_value(), GetParam().parsed);
  EXPECT_EQ(html_to_plain_text(GetParam().html), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Markup, CraftedHtmlText, ::testing::ValuesIn(test::crafted_html()),
                         quorbin::test::named_by([](const test::CraftedHtml& c) { return c.what; }));

TEST(CharacterReferences, DecodeOnlyWhatTheyName) {
  EXPECT_EQ(decode_character_references("&amp;lt;"), "&lt;");
  EXPECT_EQ(decode_character_references("&AMP; &Amp; &amp;"), "&AMP; &Amp; &");
  EXPECT_EQ(decode_character_references("x &mdash; y&hellip;"), "x \u2014 y\u2026");
  EXPECT_EQ(decode_character_references("&" + std::string(40, 'a') + ";"), "&" + std::string(40, 'a') + ";");
  EXPECT_EQ(decode_character_references("tail &"), "tail &");
  // A ";" past the longest reference ends none, however many "&" come before it.
  EXPECT_EQ(decode_character_references("Q&A Q&A Q&A &#233;"), "Q&A Q&A Q&A \u00E9");
  EXPECT_EQ(decode_character_references("&#00000000000000233;"), "&#00000000000000233;");
}

// The linear scan reads the text of markup too costly to parse, so the rules it shares with the
// parsed road are checked on it directly.
class ScannedHtml : public ::testing::TestWithParam<PastedHtml> {};

TEST_P(ScannedHtml, KeepsTheParsedRoadsRules) { EXPECT_EQ(scanned_plain_text(GetParam().html), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Markup, ScannedHtml,
    ::testing::Values(
        // Comments are no text: up to the first "-->", which may share the dashes of "<!--".
        PastedHtml{"keep<!-- a > b <p> -->this", "keepthis"},
        PastedHtml{"a<!---->b<!-->c<!--->d<!-- -- -->e", "abcde"},
        PastedHtml{"<p>a</p><!-- <p>b</p> --><p>c</p>", "a\r\nc"},
        PastedHtml{"shown<!-- never closed <p>hidden</p>", "shown"},
        // Nor what scripts and styles hold, markup or not, up to their own end tag in any case.
        PastedHtml{"<style>p{color:red}</style><p>Text</p><script>if(a<b){w('<p>x</p>')}</script>", "Text"},
        PastedHtml{"<SCRIPT type=x>a</scripts>b</Script >c<style media=x>d</STYLE>e", "ce"},
        PastedHtml{"a<style>b", "a"},
        // Nor templates, however nested, with what a comment or script in them hides.
        PastedHtml{"a<template>t<TEMPLATE>u</template>v</template>b", "ab"},
        PastedHtml{"<template><tr><td>x</td></tr><br><p>y</p></template>z", "z"},
        PastedHtml{"<template><!--</template>-->t<script>'</template>'</script>u</template>z", "z"},
        PastedHtml{"a</template>b<templates>c", "abc"},
        // A row is a line and its cells are separated by tabs; an empty row keeps its line.
        PastedHtml{"<table><tr><td>1</td><td>2</td></tr><tr><th>3</th></tr></table>", "1\t2\r\n3"},
        PastedHtml{"<table><tr><td>a</td></tr><tr><td></td></tr><tr><td>c</td></tr></table>", "a\r\n\r\nc"},
        PastedHtml{"<table><tr><td>a</td><td></td><td>c</td></tr><tr><td> </td></tr><tr><td>e</td></tr></table>",
                   "a\t\tc\r\n\r\ne"},
        PastedHtml{"<table>\n <tr>\n  <td> a </td>\n  <td>b</td>\n </tr>\n</table>after", "a\tb\r\nafter"},
        // Rows and cells whose end tags are left out, and a fragment cut from inside a row.
        PastedHtml{"<table><tr><td>a<td>b<tr><td><tr><td>c</table>d", "a\tb\r\n\r\nc\r\nd"},
        PastedHtml{"<td>a</td></tr><tr><td>b</td></tr>", "a\r\nb"},
        // The blocks at a cell's start and end split no row; those between its texts end lines.
        PastedHtml{"<table><tr><td><p>Name</p></td><td><p>Qty</p></td></tr><tr><td><p>Tea</p></td><td><p>2</p></td></tr>"
                   "</table>",
                   "Name\tQty\r\nTea\t2"},
        PastedHtml{"<p>Intro</p><table><tr><td><p>x</p></td><td><p>y</p></td></tr></table><p>Outro</p>",
                   "Intro\r\nx\ty\r\nOutro"},
        PastedHtml{"<tr><td><div> <p>a</p>\n<p>b</p> </div>\n</td><td><div>c</div>d<br>e</td></tr>", "a\r\nb\tc\r\nd\r\ne"},
        // Numbers 128 to 159 are read through the Windows-1252 table; the five it leaves out stay.
        PastedHtml{"a&#150;b c&#146;s &#128; &#x9F;&#127;&#160;", "a\u2013b c\u2019s \u20AC \u0178\u007F\u00A0"},
        PastedHtml{"&#129;&#141;&#143;&#144;&#157;", "\u0081\u008D\u008F\u0090\u009D"},
        // Only HTML white space collapses: U+00A0 and other Unicode spaces are text.
        PastedHtml{"<p> \u00A0a \t\n\f\r b\u00A0\u00A0c\u2003\u2003d \u00A0</p>", "\u00A0a b\u00A0\u00A0c\u2003\u2003d \u00A0"}),
    quorbin::test::named_by([](const PastedHtml& c) { return c.html; }));

// Shapes that keep the parser busy, a few repeats of each: every text of them is read.
std::vector<PastedHtml> busy_parser_shapes() {
  using link_preview::testing::repeat;
  return {
      PastedHtml{"<svg>" + repeat("<div/>x", 3), "x\r\nx\r\nx"},
      PastedHtml{"<select><xmp><input>" + repeat("<div>d", 3) + repeat("</div>", 3) + "e", "d\r\nd\r\nd\r\ne"},
      PastedHtml{"<html a1><html a2><body b1><html a3><body b2>text", "text"},
      PastedHtml{repeat("<span>", 3000) + "<b>" + repeat("word ", 3) + "end", "word word word end"},
      PastedHtml{repeat("<b title=\"" + std::string(500, 't') + "\"><i id=x>", 20) + "</div>" + repeat("<div>y</div>", 4),
                 "y\r\ny\r\ny\r\ny"},
  };
}

INSTANTIATE_TEST_SUITE_P(BusyParserShapes, ScannedHtml, ::testing::ValuesIn(busy_parser_shapes()),
                         quorbin::test::named_by([](const PastedHtml& c) { return c.html; }));

TEST(ScannedPlainText, DecodesEachLineAfterCollapsingIt) {
  EXPECT_EQ(scanned_plain_text("<p>a &amp;  b</p><li>Q&A &lt;x&gt;</li><br>"), "a & b\r\nQ&A <x>");
}

}  // namespace
}  // namespace quorbin::clipboard
