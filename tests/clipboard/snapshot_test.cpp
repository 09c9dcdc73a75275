#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "case_names.hpp"
#include "clipboard/desktop_images.hpp"
#include "clipboard/snapshot.hpp"
#include "clipboard/snapshot_formats.hpp"
#include "image/png.hpp"
#include "image/webp.hpp"
#include "clipboard/preview.hpp"
#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "util/clock.hpp"

namespace quorbin::clipboard {
namespace {

namespace sim = os::sim;
using models::ContentType;

std::string text_of(const models::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

class SnapshotTest : public ::testing::Test {
 protected:
  // The application copies `formats`, then the program reads the clipboard once.
  Snapshot copy_and_read(const std::vector<sim::ClipData>& formats) {
    EXPECT_TRUE(desktop_.copy(app_, formats));
    return read_clipboard_snapshot();
  }

  util::ManualClock clock_;
  util::ScopedClock use_clock_{clock_};
  sim::Desktop desktop_;
  sim::App app_ = desktop_.add_application();
};

TEST_F(SnapshotTest, TheFirstPresentFormatInTheFixedOrderWins) {
  std::vector<sim::ClipData> formats{sim::clip::bitmap(test::gradient_dib(4, 3)), sim::clip::files({"C:\\a.txt"}),
                                     sim::clip::html("<b>x</b>"), sim::clip::rtf("{\\rtf1 x}"), sim::clip::text("x")};
  std::vector<ContentType> expected{ContentType::Image, ContentType::FileUrl, ContentType::Html, ContentType::RichText,
                                    ContentType::PlainText};
  for (std::size_t first = 0; first < formats.size(); ++first) {
    Snapshot snapshot = copy_and_read({formats.begin() + std::ptrdiff_t(first), formats.end()});
    ASSERT_EQ(snapshot.kind, SnapshotKind::Captured);
    EXPECT_EQ(snapshot.entry->content_type, expected[first]) << "from format " << first;
  }
}

TEST_F(SnapshotTest, ABitmapBecomesAPngWithItsSizeAndAThumbnail) {
  Snapshot snapshot = copy_and_read({sim::clip::bitmap(test::gradient_dib(640, 480)), sim::clip::text("also text")});
  ASSERT_EQ(snapshot.kind, SnapshotKind::Captured);
  const ClassifiedEntry& entry = *snapshot.entry;
  EXPECT_EQ(entry.content_type, ContentType::Image);
  EXPECT_EQ(entry.text_preview, "Image · 640×480");
  auto png = image::decode_png(text_of(entry.data));
  ASSERT_TRUE(png) << png.error().message;
  EXPECT_EQ(png->width(), 640u);
  EXPECT_EQ(png->height(), 480u);
  // The DIB's rows run bottom-up: the picture's top row is the gradient's last, y = 479.
  auto top_right = png->row(0).subspan((640 - 1) * image::channels(png->format()), 3);
  EXPECT_EQ(top_right[0], std::uint8_t((639 + 479) & 0xFF));
  EXPECT_EQ(top_right[1], std::uint8_t(479 * 255 / 480));
  EXPECT_EQ(top_right[2], std::uint8_t(639 * 255 / 640));
  ASSERT_TRUE(entry.thumbnail);
  auto thumbnail = image::decode_webp(text_of(*entry.thumbnail));
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->width(), 320u);
  EXPECT_EQ(thumbnail->height(), 240u);
}

TEST_F(SnapshotTest, FiveFilesGiveFiveLinesAndThreeNames) {
  std::vector<std::string> paths{"C:\\Users\\ann\\a.txt", "C:\\Users\\ann\\photos", "C:\\", "D:\\d.doc", "D:\\e.doc"};
  Snapshot snapshot = copy_and_read({sim::clip::files(paths), sim::clip::text("text too")});
  ASSERT_EQ(snapshot.kind, SnapshotKind::Captured);
  EXPECT_EQ(snapshot.entry->content_type, ContentType::FileUrl);
  EXPECT_EQ(text_of(snapshot.entry->data), "C:\\Users\\ann\\a.txt\nC:\\Users\\ann\\photos\nC:\\\nD:\\d.doc\nD:\\e.doc");
  EXPECT_EQ(snapshot.entry->text_preview, "a.txt, photos, C:\\");
  EXPECT_FALSE(snapshot.entry->thumbnail);
}

// 20,000 copied files, as a wide list and as an ANSI one.
class SnapshotLongFileList : public SnapshotTest, public ::testing::WithParamInterface<bool> {
 protected:
  static std::vector<std::string> paths() {
    std::vector<std::string> out;
    for (int n = 0; n < 20000; ++n) out.push_back(fmt::format("C:\\Users\\ann\\Pictures\\trip\\photo-{:05}.jpg", n));
    return out;
  }
  static sim::ClipData ansi_files(const std::vector<std::string>& paths) {
    os::DROPFILES header{sizeof(os::DROPFILES), {0, 0}, os::FALSE, os::FALSE};
    std::string block(reinterpret_cast<const char*>(&header), sizeof header);
    for (const auto& path : paths) block += path + '\0';
    block += '\0';
    return sim::ClipData{os::CF_HDROP, {}, std::vector<os::BYTE>(block.begin(), block.end())};
  }
};

// While the clipboard is open the reader asks the system for the block once, whatever the number
// of paths: the time it keeps every other program from copying does not grow with the list.
TEST_P(SnapshotLongFileList, IsReadInOnePassWhileTheClipboardIsOpen) {
  const bool wide = GetParam();
  const std::vector<std::string> copied = paths();
  ASSERT_TRUE(desktop_.copy(app_, {wide ? sim::clip::files(copied) : ansi_files(copied)}));
  sim::clear_journal();
  Snapshot snapshot = read_clipboard_snapshot();
  ASSERT_EQ(snapshot.kind, SnapshotKind::Captured);
  EXPECT_EQ(snapshot.entry->content_type, ContentType::FileUrl);
  std::string joined;
  for (const auto& path : copied) joined += (joined.empty() ? "" : "\n") + path;
  EXPECT_EQ(text_of(snapshot.entry->data), joined);
  EXPECT_EQ(snapshot.entry->text_preview, "photo-00000.jpg, photo-00001.jpg, photo-00002.jpg");

  std::vector<std::string> while_open;
  bool open = false;
  for (const auto& entry : sim::journal()) {
    if (entry.call == "CloseClipboard") open = false;
    if (open) while_open.push_back(entry.call);
    if (entry.call == "OpenClipboard") open = true;
  }
  EXPECT_LE(while_open.size(), 12u) << fmt::format("{}", fmt::join(while_open, ", "));
  EXPECT_EQ(std::ranges::count(while_open, "DragQueryFileW"), 0);
  EXPECT_LE(std::ranges::count(while_open, "MultiByteToWideChar"), wide ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Lists, SnapshotLongFileList, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Wide" : "Ansi"; });

TEST_F(SnapshotTest, HtmlKeepsOnlyTheFragment) {
  Snapshot snapshot = copy_and_read({sim::clip::html("<p>Hello <b>world</b></p>")});
  ASSERT_EQ(snapshot.kind, SnapshotKind::Captured);
  EXPECT_EQ(snapshot.entry->content_type, ContentType::Html);
  EXPECT_EQ(text_of(snapshot.entry->data), "<p>Hello <b>world</b></p>");
  EXPECT_EQ(snapshot.entry->text_preview, html_preview_text("<p>Hello <b>world</b></p>"));
}

TEST_F(SnapshotTest, ABrokenHtmlBlockGivesWayToRichText) {
  std::string block = "Version:0.9\r\nStartFragment:0000000040\r\nEndFragment:0000009999\r\n<b>x</b>";
  Snapshot snapshot = copy_and_read({sim::clip::registered(u"HTML Format", {block.begin(), block.end()}),
                                     sim::clip::rtf("{\\rtf1 plain}"), sim::clip::text("plain")});
  ASSERT_EQ(snapshot.kind, SnapshotKind::Captured);
  EXPECT_EQ(snapshot.entry->content_type, ContentType::RichText);
  EXPECT_EQ(text_of(snapshot.entry->data), "{\\rtf1 plain}");
}

TEST_F(SnapshotTest, RichTextIsTheWholeBlockWithItsTerminator) {
  std::string rtf("{\\rtf1 hi}\0\0", 12);
  Snapshot snapshot = copy_and_read({sim::clip::registered(u"Rich Text Format", {rtf.begin(), rtf.end()})});
  ASSERT_EQ(snapshot.kind, SnapshotKind::Captured);
  EXPECT_EQ(text_of(snapshot.entry->data), rtf);
  EXPECT_EQ(snapshot.entry->text_preview, rtf_preview_text(rtf));
}

struct TextCase {
  std::string text;
  ContentType type;
  std::string preview;
};

class SnapshotText : public SnapshotTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(SnapshotText, IsClassifiedOnItsTrimmedFormAndStoredWhole) {
  Snapshot snapshot = copy_and_read({sim::clip::text(GetParam().text)});
  ASSERT_EQ(snapshot.kind, SnapshotKind::Captured);
  EXPECT_EQ(snapshot.entry->content_type, GetParam().type);
  EXPECT_EQ(text_of(snapshot.entry->data), GetParam().text);
  EXPECT_EQ(snapshot.entry->text_preview, GetParam().preview);
}

INSTANTIATE_TEST_SUITE_P(Texts, SnapshotText,
                         ::testing::Values(TextCase{"   ", ContentType::PlainText, ""},
                                           TextCase{"  https://example.com/a ", ContentType::Url, "https://example.com/a"},
                                           TextCase{"#ff8800", ContentType::Color, "#ff8800"},
                                           TextCase{"ann@example.com\n", ContentType::Email, "ann@example.com"},
                                           TextCase{"h\xC3\xA9llo", ContentType::PlainText, "h\xC3\xA9llo"}),
    quorbin::test::named_by([](const TextCase& c) { return c.text; }));

TEST_F(SnapshotTest, AnEmptyTextIsNotCaptured) {
  EXPECT_EQ(copy_and_read({sim::clip::text("")}).kind, SnapshotKind::Nothing);
}

TEST_F(SnapshotTest, AClipboardHeldOpenYieldsNothingAfterElevenTries) {
  ASSERT_TRUE(desktop_.copy(app_, {sim::clip::text("x")}));
  sim::App holder = desktop_.add_application({.image_name = "holder.exe"});
  ASSERT_TRUE(desktop_.hold_clipboard(holder));
  sim::clear_journal();
  EXPECT_EQ(read_clipboard_snapshot().kind, SnapshotKind::Nothing);
  EXPECT_EQ(sim::journal_of("OpenClipboard").size(), 11u);
  desktop_.release_clipboard(holder);
  EXPECT_EQ(read_clipboard_snapshot().kind, SnapshotKind::Captured);
}

struct FragmentCase {
  std::string block;
  std::optional<std::pair<std::size_t, std::size_t>> range;
};

class HtmlFragment : public ::testing::TestWithParam<FragmentCase> {};

TEST_P(HtmlFragment, FollowsTheHeader) { EXPECT_EQ(html_fragment_range(GetParam().block), GetParam().range); }

INSTANTIATE_TEST_SUITE_P(
    Headers, HtmlFragment,
    ::testing::Values(
        FragmentCase{"StartFragment:0000000030\nEndFragment:0000000034\nabcd", std::pair{30u, 34u}},
        FragmentCase{"StartFragment:30\r\nEndFragment:34\r\nabcd", std::pair{30u, 34u}},
        // No header line: the whole block.
        FragmentCase{"<b>x</b>", std::pair{0u, 8u}},
        // The scan stops at the first value that does not parse, keeping what it found.
        FragmentCase{"StartFragment:2\nEndFragment:00\nxyzw", std::pair{2u, 35u}},
        FragmentCase{"EndFragment:3\nStartFragment:x1\nabcdef", std::pair{0u, 3u}},
        // Empty, reversed, and beyond the block.
        FragmentCase{"StartFragment:5\nEndFragment:5\n", std::nullopt},
        FragmentCase{"StartFragment:9\nEndFragment:5\n", std::nullopt},
        FragmentCase{"StartFragment:1\nEndFragment:500\n", std::nullopt},
        // A range that ends or starts inside U+1F600.
        FragmentCase{"StartFragment:32\nEndFragment:35\nab\xF0\x9F\x98\x80", std::nullopt},
        FragmentCase{"StartFragment:35\nEndFragment:38\nab\xF0\x9F\x98\x80", std::nullopt},
        FragmentCase{"StartFragment:32\nEndFragment:38\nab\xF0\x9F\x98\x80", std::pair{32u, 38u}}),
    quorbin::test::named_by([](const FragmentCase& c) { return c.block; }));

class ForegroundApp : public SnapshotTest {};

TEST_F(ForegroundApp, NamesTheExecutableInFront) {
  ASSERT_TRUE(desktop_.focus(app_));
  EXPECT_EQ(foreground_app_name(), "notepad.exe");
}

TEST_F(ForegroundApp, IsNoneForAProtectedProcessOrNoForegroundWindow) {
  sim::App guarded = desktop_.add_application({.image_name = "vault.exe", .protected_process = true});
  ASSERT_TRUE(desktop_.focus(guarded));
  EXPECT_EQ(foreground_app_name(), std::nullopt);
  desktop_.reset();
  EXPECT_EQ(desktop_.foreground(), nullptr);
  EXPECT_EQ(foreground_app_name(), std::nullopt);
}

}  // namespace
}  // namespace quorbin::clipboard
