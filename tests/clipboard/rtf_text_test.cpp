#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <string>

#include "case_names.hpp"
#include "clipboard/preview.hpp"
#include "clipboard/rtf_text.hpp"
#include "util/read_file.hpp"
#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

// Documents as the programs people copy from write them, and what a reader shows of each.
struct DocumentCase {
  const char* file;
  std::string text;
};

class RtfDocuments : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(RtfDocuments, GiveTheTextAReaderShows) {
  auto document = util::read_whole_file(std::filesystem::path(QUORBIN_TEST_DATA_DIR) / "rtf" / GetParam().file);
  ASSERT_TRUE(document) << document.error().message;
  EXPECT_EQ(rtf_document_text(*document), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Real, RtfDocuments,
    ::testing::Values(
        // Tables, document information, theme data and a field's instruction are hidden; the
        // field's result, named characters, \u with its fallback and 1252 bytes are text.
        DocumentCase{"word_processor.rtf",
                     "Quarterly notes: the caf\u00E9 opens at 8\u00A0am sharp.\r\n"
                     "It\u2019s 12\u20AC a head \u2013 see the menu.\r\n"
                     "Bring \u201Cthe list\u201D:\tpens, paper.\r\n"},
        // A mail client's encapsulated HTML: the tags are {\*...} groups; the body is Cyrillic
        // bytes of code page 1251.
        DocumentCase{"mail_client.rtf",
                     "\u0414\u043E\u0431\u0440\u044B\u0439 \u0434\u0435\u043D\u044C, "
                     "\u0418\u0433\u043E\u0440\u044C!\r\n\r\n"
                     "\u0421\u0447\u0451\u0442 \u2116 17 \u0432\u043E \u0432\u043B\u043E\u0436\u0435\u043D\u0438\u0438 "
                     "\u2014 \u043E\u043F\u043B\u0430\u0442\u0430 \u0434\u043E 5 \u043C\u0430\u0440\u0442\u0430.\r\n"
                     "\u0421 \u0443\u0432\u0430\u0436\u0435\u043D\u0438\u0435\u043C,\r\n\u0410\u043D\u043D\u0430\r\n"},
        // A code editor's colouring: escaped braces and backslashes, tabs, and nothing after
        // the document's last brace.
        DocumentCase{"code_editor.rtf",
                     "void load(const Path& p) {\r\n"
                     "\tif (p.empty()) return;\r\n"
                     "\t// C:\\temp\\x \u2013 keep the {\\b braces} escaped\r\n"
                     "\tlog(\"read {}: \\u0041\", p);\r\n"
                     "}\r\n"}),
    quorbin::test::named_by([](const DocumentCase& c) { return std::string(c.file); }));

struct SnippetCase {
  const char* name;
  std::string rtf;
  std::string text;
};

class RtfSnippets : public ::testing::TestWithParam<SnippetCase> {};

TEST_P(RtfSnippets, ReadAsTheFormatSays) { EXPECT_EQ(rtf_document_text(GetParam().rtf), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Rules, RtfSnippets,
    ::testing::Values(
        SnippetCase{"font table hidden, space ending a word dropped", R"({\rtf1{\fonttbl{\f0 Arial;}}Hello\par World})",
                    "Hello\r\nWorld"},
        SnippetCase{"Windows-1252 without ansicpg", R"({\rtf1\ansi caf\'e9 \'93q\'94})", "caf\u00E9 \u201Cq\u201D"},
        SnippetCase{"code page the system cannot read falls back to 1252", R"({\rtf1\ansicpg12345 \'e9})", "\u00E9"},
        SnippetCase{"double-byte code page joins lead and trail bytes", R"({\rtf1\ansicpg932 \'82\'a0\'82\'a2})",
                    "\u3042\u3044"},
        SnippetCase{"8-bit text in the code page", "{\\rtf1\\ansicpg1251 \xcf\xf0\xe8}", "\u041F\u0440\u0438"},
        SnippetCase{"uc2 skips two fallback characters", R"({\rtf1\uc2\u1046xy!})", "\u0416!"},
        SnippetCase{"uc0 skips none", R"({\rtf1\uc0\u1046 x})", "\u0416x"},
        SnippetCase{"a hex escape and a control word count as one fallback each",
                    R"({\rtf1\uc2\u1046\'3f\emdash z})", "\u0416z"},
        SnippetCase{"uc is kept per group", R"({\rtf1{\uc3\u1046abc}\u1046?d})", "\u0416\u0416d"},
        SnippetCase{"a group ends the fallback", R"({\rtf1\uc3\u1046a{b}c})", "\u0416bc"},
        SnippetCase{"negative u is a surrogate half", R"({\rtf1\u-10179?\u-8704?})", "\U0001F600"},
        SnippetCase{"escaped braces and backslash", R"({\rtf1 \{a\}\\b})", "{a}\\b"},
        SnippetCase{"star group hidden, unknown plain group shown", R"({\rtf1{\*\xyz secret}{\xyz shown}})", "shown"},
        SnippetCase{"pictures and their binary data hidden", "{\\rtf1 a{\\pict\\pngblip 8950}b\\bin3 }}}c}", "abc"},
        SnippetCase{"info hidden", R"({\rtf1{\info{\title T}{\author A}}body})", "body"},
        SnippetCase{"line and tab", R"({\rtf1 a\line b\tab c})", "a\r\nb\tc"},
        SnippetCase{"backslash before a line end is a paragraph", "{\\rtf1 a\\\r\nb}", "a\r\nb"},
        SnippetCase{"source line ends are not text", "{\\rtf1 a\r\nb\nc}", "abc"},
        SnippetCase{"text after the document is ignored", "{\\rtf1 done}\r\n ", "done"},
        SnippetCase{"a NUL character is left out", R"({\rtf1 a\u0?b\'00c})", "abc"},
        SnippetCase{"long digits end the parameter", R"({\rtf1\fs123456789012 x})", "12 x"},
        SnippetCase{"unbalanced close before the document", R"(}{\rtf1 x})", "x"},
        SnippetCase{"unfinished document", R"({\rtf1 {\b half)", "half"},
        SnippetCase{"a broken hex escape is dropped", R"({\rtf1 a\'zzb})", "azzb"},
        SnippetCase{"table cells and rows", R"({\rtf1\trowd a\cell b\cell\row})", "a\tb\t\r\n"}),
    quorbin::test::named_by([](const SnippetCase& c) { return std::string(c.name); }));

// The history list's preview is cut and shows the font table; pasting as text does neither.
TEST(RtfDocumentText, KeepsTheWholeTextThatThePreviewCuts) {
  std::string body;
  for (int sentence = 0; sentence < 220; ++sentence) body += "All work and no play. ";  // 4,840 characters
  const std::string rtf =
      fmt::format(R"({{\rtf1\ansi{{\fonttbl{{\f0 Arial;}}{{\f1 Courier New;}}}}{{\colortbl;\red0\green0\blue0;}}\f0 {}}})", body);
  EXPECT_EQ(rtf_document_text(rtf), body);
  const std::string preview = rtf_preview_text(rtf);
  EXPECT_TRUE(preview.starts_with("Arial;Courier New;"));
  EXPECT_EQ(utf8::char_count(preview), PREVIEW_MAX_CHARS + 1);
}

TEST(RtfDocumentText, AnyBytesGiveValidUtf8) {
  const std::string bytes = "{\\rtf1\\ansicpg65001 \\'ff\\'c3 \xff\xfe \\u-10179?x\\u56320?y}";
  const std::string text = rtf_document_text(bytes);
  EXPECT_TRUE(utf8::is_valid(text));
  EXPECT_NE(text.find('x'), std::string::npos);
}

}  // namespace
}  // namespace quorbin::clipboard
