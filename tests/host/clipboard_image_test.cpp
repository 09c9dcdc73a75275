#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/clipboard_plugin.hpp"
#include "host/plugin_context.hpp"
#include "conformance/dib_builder.hpp"
#include "os/sim/desktop.hpp"
#include "os/win32.hpp"
#include "util/base64.hpp"

namespace quorbin::host {
namespace {

using json = nlohmann::json;

// 2 x 2, rows from the top: opaque red, half-transparent green; blue, fully transparent white.
const std::vector<std::uint8_t> kRgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 0};

std::string image_args(std::int64_t width, std::int64_t height, std::span<const std::uint8_t> rgba) {
  return json{{"image", {{"width", width}, {"height", height}, {"rgba", base64::encode(rgba)}}}}.dump();
}

std::vector<os::BYTE> clipboard_dib() {
  std::vector<os::BYTE> bytes;
  if (!os::OpenClipboard(nullptr)) return bytes;
  if (os::HANDLE data = os::GetClipboardData(os::CF_DIB)) {
    const auto* block = static_cast<const os::BYTE*>(os::GlobalLock(data));
    bytes.assign(block, block + os::GlobalSize(data));
    os::GlobalUnlock(data);
  }
  os::CloseClipboard();
  return bytes;
}

class ClipboardImages : public ::testing::Test {
 protected:
  ClipboardImages()
      : running_(
            [] {
              Builder builder;
              builder.plugin(std::make_unique<ClipboardPlugin>());
              return builder;
            }(),
            testing::context_allowing({"plugin:clipboard-manager|read_image", "plugin:clipboard-manager|write_image"})) {}

  Reply call(std::string operation, std::string args) {
    return running_.invoke("plugin:clipboard-manager|" + operation, std::move(args), "main");
  }

  testing::RunningApp running_;
  os::sim::Desktop desktop_;
};

TEST_F(ClipboardImages, AWrittenImageIsABottomUp32BitDibThatReadsBackTheSame) {
  auto written = call("write_image", image_args(2, 2, kRgba));
  ASSERT_TRUE(written.ok) << written.json;
  EXPECT_EQ(written.json, "null");
  auto dib = clipboard_dib();
  ASSERT_EQ(dib.size(), sizeof(os::BITMAPINFOHEADER) + 16);
  os::BITMAPINFOHEADER header;
  std::memcpy(&header, dib.data(), sizeof header);
  EXPECT_EQ(header.biWidth, 2);
  EXPECT_EQ(header.biHeight, 2);  // positive: the bottom row comes first
  EXPECT_EQ(header.biBitCount, 32);
  EXPECT_EQ(header.biCompression, os::BI_RGB);
  // The first stored pixel is the bottom-left one, blue, as B, G, R, A.
  EXPECT_EQ(std::vector<os::BYTE>(dib.begin() + 40, dib.begin() + 44), (std::vector<os::BYTE>{255, 0, 0, 255}));
  auto read = call("read_image", "{}");
  ASSERT_TRUE(read.ok) << read.json;
  auto image = json::parse(read.json);
  EXPECT_EQ(image["width"], 2);
  EXPECT_EQ(image["height"], 2);
  EXPECT_EQ(base64::decode(image["rgba"].get<std::string>()), kRgba);
}

TEST_F(ClipboardImages, AnImageWithoutAlphaFromAnotherProgramReadsOpaque) {
  auto app = desktop_.add_application();
  auto header = os::test::dib_header(3, 2, 24);
  auto rows = os::test::dib_rows(os::test::kPixels3x2, 3, 24, false);
  ASSERT_TRUE(desktop_.copy(app, {os::sim::clip::dib(os::test::packed(&header, sizeof header, rows))}));
  auto read = call("read_image", "{}");
  ASSERT_TRUE(read.ok) << read.json;
  auto image = json::parse(read.json);
  auto rgba = base64::decode(image["rgba"].get<std::string>());
  ASSERT_TRUE(rgba);
  ASSERT_EQ(rgba->size(), 3u * 2u * 4u);
  EXPECT_EQ(std::vector<std::uint8_t>(rgba->begin(), rgba->begin() + 8), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}));
}

TEST_F(ClipboardImages, ReadingAClipboardWithoutAnImageFails) {
  ASSERT_TRUE(running_.invoke("plugin:clipboard-manager|write_text", R"({"text":"no picture"})", "main").ok);
  auto read = call("read_image", "{}");
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.json, R"("the clipboard holds no image")");
}

struct BadImage {
  const char* name;
  std::string args;
};

void PrintTo(const BadImage& c, std::ostream* out) { *out << c.name; }

class RefusedImages : public ClipboardImages, public ::testing::WithParamInterface<BadImage> {};

TEST_P(RefusedImages, LeaveTheClipboardAsItWas) {
  ASSERT_TRUE(running_.invoke("plugin:clipboard-manager|write_text", R"({"text":"kept"})", "main").ok);
  auto written = call("write_image", GetParam().args);
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(running_.invoke("plugin:clipboard-manager|read_text", "{}", "main").json, R"("kept")");
  EXPECT_TRUE(clipboard_dib().empty());
}

const std::vector<std::uint8_t> kOnePixel = {1, 2, 3, 4};

INSTANTIATE_TEST_SUITE_P(
    Sizes, RefusedImages,
    ::testing::Values(BadImage{"TooFewPixels", image_args(2, 2, std::span(kRgba).first(12))},
                      BadImage{"TooManyPixels", image_args(1, 1, kRgba)},
                      BadImage{"ZeroWidth", image_args(0, 1, {})},
                      BadImage{"NegativeHeight", image_args(1, -1, kOnePixel)},
                      BadImage{"AboveThePixelLimit", image_args(100'000, 1'001, kOnePixel)},
                      BadImage{"NotBase64", R"({"image":{"width":1,"height":1,"rgba":"AQID*A=="}})"},
                      BadImage{"NoImage", "{}"}),
    [](const ::testing::TestParamInfo<BadImage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorbin::host
