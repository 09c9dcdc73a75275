#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "case_names.hpp"
#include "clipboard/clipboard_contents.hpp"
#include "clipboard/snapshot.hpp"
#include "clipboard/writer.hpp"
#include "image/bmp.hpp"
#include "image/png.hpp"
#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "util/clock.hpp"
#include "util/log.hpp"
#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

namespace sim = os::sim;
using log::Level;
using models::ContentType;
using test::clipboard_bytes;
using test::clipboard_has;
using test::clipboard_text;
using test::registered;

models::Bytes bytes(std::string_view text) { return models::Bytes(text.begin(), text.end()); }

class WriterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop_.copy(app_, {sim::clip::text("old content")})); }

  std::expected<void, PasteError> write(ContentType type, std::string_view data,
                                        Sensitivity sensitivity = Sensitivity::Ordinary) {
    models::Bytes b = bytes(data);
    return write_item_to_clipboard(lock_, monitor_, type, b, sensitivity);
  }

  bool warned_starting(std::string_view prefix) const {
    for (const auto& record : logs_.records())
      if (record.level == Level::Warn && record.target == "quorbin_lib::paste" && record.message.starts_with(prefix))
        return true;
    return false;
  }

  bool old_content_kept() const { return clipboard_text() == u"old content"; }

  util::ManualClock clock_;
  util::ScopedClock use_clock_{clock_};
  log::Capture logs_;
  sim::Desktop desktop_;
  sim::App app_ = desktop_.add_application();
  std::mutex lock_;
  ClipboardMonitorHandle monitor_{std::make_shared<SelfWriteMarks>(), std::make_shared<std::atomic<bool>>(false),
                                  nullptr, std::make_shared<std::atomic<bool>>(false)};
};

struct WrittenText {
  ContentType type;
  std::string data;
  std::u16string expected;
};

class WriterText : public WriterTest, public ::testing::WithParamInterface<WrittenText> {};

TEST_P(WriterText, TextLikeTypesBecomeUnicodeText) {
  const WrittenText& c = GetParam();
  ASSERT_TRUE(write(c.type, c.data));
  EXPECT_EQ(clipboard_text(), c.expected);
  EXPECT_EQ(clipboard_bytes(os::CF_UNICODETEXT)->size(), (c.expected.size() + 1) * 2);
  EXPECT_TRUE(logs_.has(Level::Debug, fmt::format("wrote {} bytes to clipboard as {}", c.data.size(),
                                                  models::content_type_name(c.type))));
}

INSTANTIATE_TEST_SUITE_P(Types, WriterText,
                         ::testing::Values(WrittenText{ContentType::PlainText, "abc", u"abc"},
                                           WrittenText{ContentType::Url, "https://example.com/", u"https://example.com/"},
                                           WrittenText{ContentType::Email, "a@b.io", u"a@b.io"},
                                           WrittenText{ContentType::Color, "#ff8800", u"#ff8800"},
                                           WrittenText{ContentType::PlainText, "caf\xc3\xa9", u"caf\u00e9"},
                                           WrittenText{ContentType::PlainText, "", u""},
                                           WrittenText{ContentType::PlainText, "bad \xff utf-8", u""}),
    quorbin::test::named_by([](const WrittenText& c) { return models::content_type_name(c.type); }));

TEST_F(WriterTest, RichTextIsWrittenAsItsBytesAlone) {
  ASSERT_TRUE(write(ContentType::RichText, "{\\rtf1 hi}"));
  EXPECT_EQ(clipboard_bytes(registered(u"Rich Text Format")), "{\\rtf1 hi}");
  EXPECT_FALSE(clipboard_has(os::CF_UNICODETEXT));
}

TEST_F(WriterTest, EmptyRichTextEmptiesTheClipboardAndSetsNothing) {
  ASSERT_TRUE(write(ContentType::RichText, ""));
  EXPECT_EQ(test::clipboard_format_count(), 0);
  EXPECT_TRUE(logs_.has(Level::Debug, "wrote 0 bytes to clipboard as RichText"));
}

constexpr std::string_view kHtml = "<p>Hello <b>world</b></p>";

TEST_F(WriterTest, HtmlCarriesAHeaderFramingTheFragmentAndItsTextBeside) {
  ASSERT_EQ(kHtml.size(), 25u);
  ASSERT_TRUE(write(ContentType::Html, kHtml));
  auto block = clipboard_bytes(registered(u"HTML Format"));
  ASSERT_TRUE(block);
  EXPECT_TRUE(block->starts_with("Version:0.9\r\nStartHTML:"));
  auto offset = [&](std::string_view name) {
    std::size_t at = block->find(std::string(name) + ":");
    return std::stoul(block->substr(at + name.size() + 1, 10));
  };
  EXPECT_EQ(block->substr(offset("StartFragment"), offset("EndFragment") - offset("StartFragment")), kHtml);
  EXPECT_EQ(block->substr(offset("StartHTML"), 6), "<html>");
  EXPECT_EQ(offset("EndHTML"), block->size());
  EXPECT_EQ(clipboard_text(), u"Hello world");
  EXPECT_TRUE(logs_.has(Level::Debug, "wrote 25 bytes to clipboard as Html"));

  // The program's own reader finds the same fragment, so the store's de-duplication matches.
  Snapshot snapshot = read_clipboard_snapshot();
  ASSERT_EQ(snapshot.kind, SnapshotKind::Captured);
  EXPECT_EQ(snapshot.entry->content_type, ContentType::Html);
  EXPECT_EQ(snapshot.entry->data, bytes(kHtml));
}

TEST_F(WriterTest, HtmlThatAlreadyHasAHeaderIsWrittenAsItIs) {
  std::string headed = "Version:0.9\r\nStartFragment:0000000063\r\nEndFragment:0000000071\r\n<i>x</i>";
  ASSERT_TRUE(write(ContentType::Html, headed));
  EXPECT_EQ(clipboard_bytes(registered(u"HTML Format")), headed);
  EXPECT_EQ(clipboard_text(), u"x");
}

struct HeadLikeHtml {
  std::string data;
  bool framed;
};

class WriterHeadLikeHtml : public WriterTest, public ::testing::WithParamInterface<HeadLikeHtml> {};

// Only a header whose offsets frame a range of the data makes it a finished block; anything else
// that merely begins like one is a fragment and gets a header of its own.
TEST_P(WriterHeadLikeHtml, IsWrittenAsItIsOnlyWhenItsOffsetsFrameARange) {
  const HeadLikeHtml& c = GetParam();
  ASSERT_TRUE(write(ContentType::Html, c.data));
  auto block = clipboard_bytes(registered(u"HTML Format"));
  ASSERT_TRUE(block);
  if (c.framed) {
    EXPECT_EQ(*block, c.data);
    return;
  }
  EXPECT_TRUE(block->starts_with("Version:0.9\r\nStartHTML:"));
  Snapshot snapshot = read_clipboard_snapshot();
  ASSERT_EQ(snapshot.kind, SnapshotKind::Captured);
  EXPECT_EQ(snapshot.entry->data, bytes(c.data));
}

INSTANTIATE_TEST_SUITE_P(
    Headers, WriterHeadLikeHtml,
    ::testing::Values(HeadLikeHtml{"Version:0.9\r\nStartFragment:47\r\nEndFragment:55\r\n<i>x</i>", true},
                      // An empty range is still a range.
                      HeadLikeHtml{"Version:0.9\r\nStartFragment:47\r\nEndFragment:47\r\n<i>x</i>", true},
                      HeadLikeHtml{"Version: 2 is out, <b>upgrade</b>", false},
                      HeadLikeHtml{"Version:0.9\r\nStartFragment:49\r\n<i>x</i>", false},
                      HeadLikeHtml{"Version:0.9\r\nEndFragment:20\r\n<i>x</i>", false},
                      HeadLikeHtml{"Version:0.9\r\nStartFragment:40\r\nEndFragment:30\r\n<i>x</i>", false},
                      HeadLikeHtml{"Version:0.9\r\nStartFragment:40\r\nEndFragment:999\r\n<i>x</i>", false},
                      HeadLikeHtml{"Version:0.9\r\nStartFragment:4x\r\nEndFragment:45\r\n<i>x</i>", false},
                      // Zeros only do not parse, and a line without a colon ends the header.
                      HeadLikeHtml{"Version:0.9\r\nStartFragment:0000\r\nEndFragment:45\r\n<i>x</i>", false},
                      HeadLikeHtml{"Version:0.9\r\n<i>x</i>\r\nStartFragment:1\r\nEndFragment:2\r\n", false}),
    quorbin::test::named_by([](const HeadLikeHtml& c) { return c.data; }));

TEST_F(WriterTest, AHeaderWhoseFragmentEndsInsideACharacterFramesNothing) {
  // EndFragment falls on the second byte of U+1F600: the block has no usable fragment, so its
  // text beside it is that of the whole block.
  std::string headed = "Version:0.9\r\nStartFragment:47\r\nEndFragment:88\r\n" + std::string(40, 'a') + "\U0001F600";
  ASSERT_TRUE(write(ContentType::Html, headed));
  EXPECT_EQ(clipboard_bytes(registered(u"HTML Format")), headed);
  EXPECT_EQ(clipboard_text(), utf8::to_utf16("Version:0.9 StartFragment:47 EndFragment:88 " + std::string(40, 'a') + "\U0001F600"));
}

TEST_F(WriterTest, HtmlThatIsNotUtf8KeepsOnlyTheHtmlFormat) {
  ASSERT_TRUE(write(ContentType::Html, "<b>\xff</b>"));
  EXPECT_TRUE(clipboard_has(registered(u"HTML Format")));
  EXPECT_FALSE(clipboard_has(os::CF_UNICODETEXT));
}

image::Image sample_image(image::PixelFormat format) {
  image::Image picture(5, 3, format);
  for (std::size_t i = 0; i < picture.pixels().size(); ++i) picture.pixels()[i] = std::uint8_t(i * 37 + 11);
  return picture;
}

class WriterImage : public WriterTest, public ::testing::WithParamInterface<image::PixelFormat> {};

TEST_P(WriterImage, AnImageBecomesABitmapWithTheSamePixels) {
  image::Image picture = sample_image(GetParam());
  auto png = image::encode_png(picture);
  ASSERT_TRUE(png);
  ASSERT_TRUE(write(ContentType::Image, *png));
  EXPECT_TRUE(clipboard_has(os::CF_BITMAP));
  auto dib = clipboard_bytes(os::CF_DIB);
  ASSERT_TRUE(dib);
  auto read_back = image::decode_dib(*dib);
  ASSERT_TRUE(read_back) << read_back.error().message;
  ASSERT_EQ(read_back->width(), 5u);
  ASSERT_EQ(read_back->height(), 3u);
  for (std::uint32_t y = 0; y < 3; ++y) {
    for (std::uint32_t x = 0; x < 5; ++x) {
      std::size_t from = image::channels(picture.format()), to = image::channels(read_back->format());
      auto source = picture.row(y).subspan(x * from, from);
      auto copy = read_back->row(y).subspan(x * to, to);
      // Grey samples come back as three equal colour samples.
      EXPECT_EQ(copy[0], source[0]) << x << "," << y;
      EXPECT_EQ(copy[2], from >= 3 ? source[2] : source[0]) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, WriterImage,
                         ::testing::Values(image::PixelFormat::Rgb8, image::PixelFormat::Rgba8,
                                           image::PixelFormat::Gray8),
    quorbin::test::named_by([](image::PixelFormat f) { return std::to_string(image::channels(f)) + "channels"; }));

TEST_F(WriterTest, FileListsBecomeADropFilesBlock) {
  ASSERT_TRUE(write(ContentType::FileUrl, "C:\\a.txt\n\nC:\\b.txt\n"));
  auto block = clipboard_bytes(os::CF_HDROP);
  ASSERT_TRUE(block);
  ASSERT_EQ(block->size(), 58u);
  os::DWORD fields[5];
  std::memcpy(fields, block->data(), sizeof fields);
  EXPECT_EQ(fields[0], 20u);
  EXPECT_EQ(fields[1], 0u);
  EXPECT_EQ(fields[2], 0u);
  EXPECT_EQ(fields[3], 0u);
  EXPECT_EQ(fields[4], 1u);
  std::u16string paths(19, u'\0');
  std::memcpy(paths.data(), block->data() + 20, 38);
  EXPECT_EQ(paths, std::u16string(u"C:\\a.txt\0C:\\b.txt\0\0", 19));
  Snapshot snapshot = read_clipboard_snapshot();
  ASSERT_EQ(snapshot.kind, SnapshotKind::Captured);
  EXPECT_EQ(snapshot.entry->data, bytes("C:\\a.txt\nC:\\b.txt"));
}

TEST_F(WriterTest, ANulInAFileListSeparatesPathsLikeALineFeed) {
  ASSERT_TRUE(write(ContentType::FileUrl, std::string_view("C:\\a\0\nC:\\b\0C:\\c", 15)));
  Snapshot snapshot = read_clipboard_snapshot();
  ASSERT_EQ(snapshot.kind, SnapshotKind::Captured);
  EXPECT_EQ(snapshot.entry->data, bytes("C:\\a\nC:\\b\nC:\\c"));
}

TEST_F(WriterTest, AFileListOfLineFeedsOnlyFailsAndKeepsTheClipboard) {
  EXPECT_EQ(write(ContentType::FileUrl, "\n\n"), std::unexpected(PasteError::ClipboardWrite));
  EXPECT_TRUE(warned_starting("clipboard write (FileList) failed: "));
  EXPECT_TRUE(old_content_kept());
}

struct RefusedCase {
  ContentType type;
  std::string warning;
};

class WriterRefused : public WriterTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(WriterRefused, RefusedTypesNeverOpenTheClipboard) {
  sim::clear_journal();
  auto result = write(GetParam().type, "{\"secret\":1}");
  EXPECT_EQ(result, std::unexpected(PasteError::UnsupportedContentType));
  EXPECT_EQ(paste_error_text(result.error()), "unsupported content type for direct paste");
  EXPECT_TRUE(logs_.has(Level::Warn, GetParam().warning));
  EXPECT_TRUE(sim::journal_of("OpenClipboard").empty());
  EXPECT_TRUE(old_content_kept());
}

INSTANTIATE_TEST_SUITE_P(
    Types, WriterRefused,
    ::testing::Values(
        RefusedCase{ContentType::Card,
                    "paste blocked: refused to write Card via generic path (use copy_credential_* / copy_card_*)"},
        RefusedCase{ContentType::Credential,
                    "paste blocked: refused to write Credential via generic path (use copy_credential_* / copy_card_*)"},
        RefusedCase{ContentType::Unknown, "paste blocked: ContentType::Unknown has no defined clipboard format"}),
    quorbin::test::named_by([](const RefusedCase& c) { return models::content_type_name(c.type); }));

struct FailureCase {
  std::string call;
  ContentType type;
  std::string data;
  PasteError error;
  std::string warning_prefix;
  bool clipboard_kept;  // false: emptied by the write
};

class WriterFailure : public WriterTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WriterFailure, EachFailingStepIsLoggedAndLeavesTheClipboardAsExpected) {
  const FailureCase& c = GetParam();
  sim::inject_failure(c.call, os::ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(write(c.type, c.data), std::unexpected(c.error));
  EXPECT_TRUE(warned_starting(c.warning_prefix)) << c.call;
  if (c.clipboard_kept) {
    EXPECT_TRUE(old_content_kept()) << c.call;
  } else {
    EXPECT_EQ(test::clipboard_format_count(), 0) << c.call;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WriterFailure,
    ::testing::Values(
        FailureCase{"EmptyClipboard", ContentType::PlainText, "x", PasteError::ClipboardEmpty,
                    "clipboard empty() failed: OSError (8)", true},
        FailureCase{"RegisterClipboardFormatW", ContentType::RichText, "{\\rtf1}", PasteError::ClipboardWrite,
                    "clipboard register_format(\"Rich Text Format\") failed", true},
        FailureCase{"RegisterClipboardFormatW", ContentType::Html, "<b>x</b>", PasteError::ClipboardWrite,
                    "clipboard register_format(\"HTML Format\") failed", true},
        FailureCase{"GlobalAlloc", ContentType::PlainText, "x", PasteError::ClipboardWrite,
                    "clipboard write (Unicode/text) failed: OSError (8)", true},
        FailureCase{"GlobalAlloc", ContentType::Color, "#fff", PasteError::ClipboardWrite,
                    "clipboard write (Unicode/color) failed: OSError (8)", true},
        FailureCase{"GlobalAlloc", ContentType::RichText, "{\\rtf1}", PasteError::ClipboardWrite,
                    "clipboard write (RTF) failed: OSError (8)", true},
        FailureCase{"GlobalAlloc", ContentType::FileUrl, "C:\\x", PasteError::ClipboardWrite,
                    "clipboard write (FileList) failed: OSError (8)", true},
        FailureCase{"SetClipboardData", ContentType::PlainText, "x", PasteError::ClipboardWrite,
                    "clipboard write (Unicode/text) failed: OSError (8)", false},
        FailureCase{"SetClipboardData", ContentType::Html, "<b>x</b>", PasteError::ClipboardWrite,
                    "clipboard write (HTML) failed: OSError (8)", false}),
    quorbin::test::named_by([](const FailureCase& c) { return c.call; }));

TEST_F(WriterTest, AnImageThatDoesNotDecodeIsAConversionFailure) {
  EXPECT_EQ(write(ContentType::Image, "not an image"), std::unexpected(PasteError::ImageConversion));
  EXPECT_TRUE(warned_starting("image::load_from_memory failed: "));
  EXPECT_TRUE(old_content_kept());
}

TEST_F(WriterTest, ABitmapThatCannotBeMadeFailsBeforeTheClipboardIsTouched) {
  auto png = image::encode_png(sample_image(image::PixelFormat::Rgb8));
  ASSERT_TRUE(png);
  sim::inject_failure("CreateDIBitmap", os::ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(write(ContentType::Image, *png), std::unexpected(PasteError::ClipboardWrite));
  EXPECT_TRUE(warned_starting("clipboard write (Bitmap) failed: OSError (8)"));
  EXPECT_TRUE(old_content_kept());
}

TEST_F(WriterTest, AClipboardHeldByAnotherProgramIsTriedElevenTimes) {
  sim::App holder = desktop_.add_application({.image_name = "holder.exe"});
  ASSERT_TRUE(desktop_.hold_clipboard(holder));
  sim::clear_journal();
  EXPECT_EQ(write(ContentType::PlainText, "new"), std::unexpected(PasteError::ClipboardOpen));
  EXPECT_EQ(sim::journal_of("OpenClipboard").size(), 11u);
  EXPECT_TRUE(warned_starting("Clipboard::new_attempts(10) failed: "));
  desktop_.release_clipboard(holder);
  EXPECT_TRUE(old_content_kept());
}

TEST_F(WriterTest, TheWriteIsRecordedAsTheProgramsOwn) {
  ASSERT_TRUE(write(ContentType::PlainText, "mine"));
  EXPECT_EQ(read_clipboard_snapshot(monitor_.suppress_until.get()).kind, SnapshotKind::OwnWrite);
  ASSERT_TRUE(desktop_.copy(app_, {sim::clip::text("theirs")}));
  EXPECT_EQ(read_clipboard_snapshot(monitor_.suppress_until.get()).kind, SnapshotKind::Captured);
}

TEST_F(WriterTest, SecretsCarryTheMarkersThatKeepThemOutOfHistories) {
  ASSERT_TRUE(write(ContentType::PlainText, "4111111111111111", Sensitivity::Secret));
  EXPECT_EQ(clipboard_text(), u"4111111111111111");
  const std::string zero(4, '\0');
  EXPECT_EQ(clipboard_bytes(registered(u"ExcludeClipboardContentFromMonitorProcessing")), zero);
  EXPECT_EQ(clipboard_bytes(registered(u"CanIncludeInClipboardHistory")), zero);
  EXPECT_EQ(clipboard_bytes(registered(u"CanUploadToCloudClipboard")), zero);
  EXPECT_EQ(read_clipboard_snapshot().kind, SnapshotKind::Excluded);
}

TEST_F(WriterTest, OrdinaryWritesCarryNoMarkers) {
  ASSERT_TRUE(write(ContentType::PlainText, "plain"));
  EXPECT_FALSE(clipboard_has(registered(u"CanIncludeInClipboardHistory")));
  EXPECT_EQ(read_clipboard_snapshot().kind, SnapshotKind::Captured);
}

}  // namespace
}  // namespace quorbin::clipboard
