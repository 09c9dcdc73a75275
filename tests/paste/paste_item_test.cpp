#include <gtest/gtest.h>

#include <cstring>

#include "case_names.hpp"
#include "clipboard/html_block.hpp"
#include "image/bmp.hpp"
#include "image/png.hpp"
#include "paste/paste_commands.hpp"
#include "paste/paste_fixture.hpp"

namespace quorbin::paste {
namespace {

using namespace std::chrono_literals;
using models::ContentType;
namespace sim = os::sim;
using test::eventually;

std::string as_string(const std::vector<os::BYTE>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::u16string utf16_of(const std::vector<os::BYTE>& bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * 2);
  return text.substr(0, text.find(u'\0'));
}

class PasteItemTest : public test::PasteTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app().get_window("main")->show());
    ASSERT_TRUE(desktop_.focus(other_));
  }

  Result<void> paste(const std::string& id) { return paste_item(state(), app(), *runtime_, id); }

  // Ends the runtime, so every keystroke task it started has run to its end.
  void finish_tasks() { runtime_.reset(); }

  sim::App editor_ = desktop_.add_application({.image_name = "editor.exe"});
  sim::App other_ = desktop_.add_application({.image_name = "other.exe"});
};

TEST_F(PasteItemTest, TheTargetGetsTheFocusAfter80MsAndCtrlV40MsLater) {
  std::string id = store_item(ContentType::PlainText, "hello editor");
  remember(editor_.hwnd);
  sim::clear_journal();
  auto start = clock_.now_steady();
  ASSERT_TRUE(paste(id));
  ASSERT_TRUE(eventually([&] { return desktop_.typed_text(editor_) == u"hello editor"; }));
  auto focus = sim::journal_of("SetForegroundWindow");
  auto input = sim::journal_of("SendInput");
  ASSERT_EQ(focus.size(), 1u);
  ASSERT_EQ(input.size(), 1u);
  EXPECT_EQ(focus[0].at - start, 80ms);
  EXPECT_EQ(input[0].at - focus[0].at, 40ms);
  EXPECT_EQ(desktop_.foreground(), editor_.hwnd);
  EXPECT_FALSE(*app().get_window("main")->is_visible());
  // The remembered window is used once.
  std::lock_guard lock(state().previous_foreground->mutex);
  EXPECT_FALSE(state().previous_foreground->value);
}

TEST_F(PasteItemTest, WithoutARememberedTargetCtrlVGoesToTheWindowInFront) {
  std::string id = store_item(ContentType::PlainText, "to whoever is in front");
  ASSERT_TRUE(desktop_.focus(editor_));
  sim::clear_journal();
  auto start = clock_.now_steady();
  ASSERT_TRUE(paste(id));
  ASSERT_TRUE(eventually([&] { return desktop_.typed_text(editor_) == u"to whoever is in front"; }));
  EXPECT_TRUE(sim::journal_of("SetForegroundWindow").empty());
  EXPECT_TRUE(sim::journal_of("keybd_event").empty());
  ASSERT_EQ(sim::journal_of("SendInput").size(), 1u);
  EXPECT_EQ(sim::journal_of("SendInput")[0].at - start, 80ms);
}

TEST_F(PasteItemTest, AFailedWriteHidesTheDockButSendsNoKeystroke) {
  std::string id = store_item(ContentType::Card, "{\"number\":\"x\"}");
  remember(editor_.hwnd);
  sim::clear_journal();
  auto result = paste(id);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message, "paste write failed: unsupported content type for direct paste");
  finish_tasks();
  EXPECT_TRUE(sim::journal_of("SendInput").empty());
  EXPECT_FALSE(*app().get_window("main")->is_visible());
  std::lock_guard lock(state().previous_foreground->mutex);
  EXPECT_FALSE(state().previous_foreground->value);
}

TEST_F(PasteItemTest, BadIdsAndMissingItemsFailBeforeAnythingChanges) {
  remember(editor_.hwnd);
  auto invalid = paste("not-a-uuid");
  ASSERT_FALSE(invalid);
  EXPECT_TRUE(invalid.error().message.starts_with("invalid uuid: "));
  std::string missing = test::test_id(42);
  EXPECT_EQ(paste(missing).error().message, fmt::format("item {} not found", missing));
  EXPECT_TRUE(*app().get_window("main")->is_visible());
  std::lock_guard lock(state().previous_foreground->mutex);
  EXPECT_EQ(state().previous_foreground->value, editor_.hwnd);
}

// Every content type, from the store through the clipboard into an editor that reads it.
struct RoundTrip {
  ContentType type;
  std::string data;
  std::vector<std::u16string> editor_formats;  // empty name: CF_UNICODETEXT
  os::UINT standard_format;
  std::function<void(const std::string& pasted)> check;
};

class PasteRoundTrip : public PasteItemTest, public ::testing::WithParamInterface<int> {};

std::string png_of(const image::Image& picture) { return *image::encode_png(picture); }

image::Image gradient(std::uint32_t width, std::uint32_t height) {
  image::Image picture(width, height, image::PixelFormat::Rgb8);
  for (std::size_t i = 0; i < picture.pixels().size(); ++i) picture.pixels()[i] = std::uint8_t(i * 7);
  return picture;
}

std::vector<RoundTrip> round_trips() {
  auto text = [](std::u16string expected) {
    return [expected](const std::string& pasted) {
      std::vector<os::BYTE> b(pasted.begin(), pasted.end());
      EXPECT_EQ(utf16_of(b), expected);
    };
  };
  return {
      {ContentType::PlainText, "plain", {}, os::CF_UNICODETEXT, text(u"plain")},
      {ContentType::Url, "https://example.org/a", {}, os::CF_UNICODETEXT, text(u"https://example.org/a")},
      {ContentType::Email, "me@example.org", {}, os::CF_UNICODETEXT, text(u"me@example.org")},
      {ContentType::Color, "#336699", {}, os::CF_UNICODETEXT, text(u"#336699")},
      {ContentType::Html, "<ul><li>one</li><li>two</li></ul>", {}, os::CF_UNICODETEXT, text(u"one\r\ntwo")},
      {ContentType::Html,
       "<i>rich</i>",
       {u"HTML Format"},
       0,
       [](const std::string& pasted) { EXPECT_NE(pasted.find("<!--StartFragment--><i>rich</i><!--EndFragment-->"), std::string::npos); }},
      {ContentType::RichText, "{\\rtf1 bold}", {u"Rich Text Format"}, 0,
       [](const std::string& pasted) { EXPECT_EQ(pasted, "{\\rtf1 bold}"); }},
      {ContentType::FileUrl, "C:\\one.txt\nD:\\two", {}, os::CF_HDROP,
       [](const std::string& pasted) {
         EXPECT_EQ(pasted.size(), 20u + 2 * (11 + 7) + 2);
         std::u16string paths((pasted.size() - 20) / 2, u'\0');
         std::memcpy(paths.data(), pasted.data() + 20, paths.size() * 2);
         EXPECT_EQ(paths, std::u16string(u"C:\\one.txt\0D:\\two\0\0", 19));
       }},
      {ContentType::Image, png_of(gradient(7, 4)), {}, os::CF_DIB,
       [](const std::string& pasted) {
         auto picture = image::decode_dib(pasted);
         ASSERT_TRUE(picture) << picture.error().message;
         EXPECT_EQ(*picture, gradient(7, 4));
       }},
  };
}

TEST_P(PasteRoundTrip, TheEditorReceivesTheItem) {
  const RoundTrip c = round_trips()[std::size_t(GetParam())];
  std::vector<os::UINT> formats;
  for (const auto& name : c.editor_formats) formats.push_back(os::RegisterClipboardFormatW(name.c_str()));
  if (formats.empty()) formats.push_back(c.standard_format);
  sim::App editor = desktop_.add_application({.image_name = "reader.exe", .paste_formats = formats});
  std::string id = store_item(c.type, c.data);
  remember(editor.hwnd);
  ASSERT_TRUE(paste(id));
  ASSERT_TRUE(eventually([&] { return !desktop_.pastes(editor).empty(); }));
  sim::Paste pasted = desktop_.pastes(editor)[0];
  ASSERT_EQ(pasted.format, formats[0]);
  c.check(as_string(pasted.bytes));
}

INSTANTIATE_TEST_SUITE_P(ContentTypes, PasteRoundTrip, ::testing::Range(0, 9),
    quorbin::test::named_by([](int i) { return models::content_type_name(round_trips()[std::size_t(i)].type); }));

struct ModeCase {
  ContentType type;
  std::string data;
  std::optional<std::string> preview;
  std::uint8_t mode;
  std::u16string pasted_text;
  std::string log;
};

class PasteModes : public PasteItemTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PasteModes, ThePlainTextModeWritesRichTextAndHtmlAsText) {
  const ModeCase& c = GetParam();
  state().paste_mode->store(c.mode);
  std::string id = store_item(c.type, c.data, c.preview);
  remember(editor_.hwnd);
  ASSERT_TRUE(paste(id));
  ASSERT_TRUE(eventually([&] { return !desktop_.pastes(editor_).empty(); }));
  EXPECT_EQ(desktop_.typed_text(editor_), c.pasted_text);
  EXPECT_TRUE(logs_.has(log::Level::Debug, c.log));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PasteModes,
    ::testing::Values(
        ModeCase{ContentType::RichText, "{\\rtf1 Bold text}", "Bold text", 1, u"Bold text",
                 "wrote 9 bytes to clipboard as PlainText"},
        // The document's text, not the preview: the font table hidden, the paragraph a line break.
        ModeCase{ContentType::RichText, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Hello\\par World}", "Arial;HelloWorld", 1,
                 u"Hello\r\nWorld", "wrote 12 bytes to clipboard as PlainText"},
        ModeCase{ContentType::RichText, "{\\rtf1 x}", std::nullopt, 1, u"x", "wrote 1 bytes to clipboard as PlainText"},
        ModeCase{ContentType::Html, "<p>Hello <b>world</b></p>", std::nullopt, 1, u"Hello world",
                 "wrote 11 bytes to clipboard as PlainText"},
        ModeCase{ContentType::Html, "<p>Hello <b>world</b></p>", std::nullopt, 0, u"Hello world",
                 "wrote 25 bytes to clipboard as Html"},
        // A copied web selection: its references decoded, its heading and list items on lines.
        ModeCase{ContentType::Html, "<h1>Release notes</h1><ul><li>Faster</li><li>Smaller</li></ul>", std::nullopt, 1,
                 u"Release notes\r\nFaster\r\nSmaller", "wrote 30 bytes to clipboard as PlainText"},
        ModeCase{ContentType::Html, "up by 5&nbsp;% &amp; more", std::nullopt, 1, u"up by 5\u00A0% & more",
                 "wrote 17 bytes to clipboard as PlainText"},
        // A whole clipboard block, as an imported item can hold one: its fragment's text only.
        ModeCase{ContentType::Html, quorbin::test::browser_html_block("<p>Hello &amp; world</p>"), std::nullopt, 1,
                 u"Hello & world", "wrote 13 bytes to clipboard as PlainText"},
        ModeCase{ContentType::Html, quorbin::test::browser_html_block("<p>Hello &amp; world</p>"), std::nullopt, 0,
                 u"Hello & world",
                 "wrote " + std::to_string(quorbin::test::browser_html_block("<p>Hello &amp; world</p>").size()) +
                     " bytes to clipboard as Html"},
        ModeCase{ContentType::PlainText, "same either way", std::nullopt, 1, u"same either way",
                 "wrote 15 bytes to clipboard as PlainText"}),
    quorbin::test::named_by([](const ModeCase& c) { return std::string(models::content_type_name(c.type)) + " mode " + std::to_string(c.mode); }));

TEST_F(PasteItemTest, InPlainTextModeHtmlLeavesNoHtmlFormat) {
  state().paste_mode->store(1);
  std::string id = store_item(ContentType::Html, "<b>x</b>");
  ASSERT_TRUE(paste(id));
  finish_tasks();
  ASSERT_TRUE(os::OpenClipboard(nullptr));
  EXPECT_FALSE(os::IsClipboardFormatAvailable(os::RegisterClipboardFormatW(u"HTML Format")));
  EXPECT_TRUE(os::IsClipboardFormatAvailable(os::CF_UNICODETEXT));
  os::CloseClipboard();
}

}  // namespace
}  // namespace quorbin::paste
