#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/recording_sink.hpp"
#include "clipboard/pipeline.hpp"
#include "store/store_test_support.hpp"
#include "util/log.hpp"

namespace quorbin::clipboard {
namespace {

using log::Level;
using models::ContentType;

struct StartedPreview {
  std::string id;
  std::string url;
  // How many events the windows had been sent when the preview started.
  std::size_t events_before;
};

class PipelineTest : public test::StoreTest {
 protected:
  CapturePipeline pipeline() {
    return CapturePipeline{sink_, runtime_, std::shared_ptr<store::Store>(&store(), [](store::Store*) {}), limit_,
                           [this](const util::Uuid& id, std::string url) {
                             previews_.push_back({util::to_hyphenated(id), std::move(url), sink_.events().size()});
                           }};
  }

  static CaptureMessage capture(ContentType type, std::string data) {
    return CaptureMessage{ClassifiedEntry{type, models::Bytes(data.begin(), data.end()), data, std::nullopt},
                          "notepad.exe"};
  }

  std::int64_t item_count() { return test::query_int(store(), "SELECT COUNT(*) FROM clipboard_items"); }

  test::RecordingSink sink_;
  host::runtime::Runtime runtime_;
  std::shared_ptr<std::atomic<std::uint32_t>> limit_ = std::make_shared<std::atomic<std::uint32_t>>(10);
  std::vector<StartedPreview> previews_;
  log::Capture logs_;
};

TEST_F(PipelineTest, AStoredCaptureIsAnnouncedWithItsId) {
  handle_capture(pipeline(), capture(ContentType::PlainText, "hello"));
  auto id = test::query_text(store(), "SELECT id FROM clipboard_items");
  ASSERT_TRUE(id);
  EXPECT_EQ(sink_.events(), (std::vector<test::EmittedEvent>{
                                {"clipboard-updated", "{\"inserted\":true,\"id\":\"" + *id + "\"}"}}));
  EXPECT_EQ(test::query_text(store(), "SELECT source_app FROM clipboard_items"), "notepad.exe");
  EXPECT_TRUE(previews_.empty());
}

TEST_F(PipelineTest, TheSizeLimitCountsTheDataBytesAndZeroMeansNone) {
  limit_->store(1);
  handle_capture(pipeline(), capture(ContentType::PlainText, std::string(1'048'576, 'a')));
  handle_capture(pipeline(), capture(ContentType::PlainText, std::string(1'048'577, 'b')));
  EXPECT_EQ(item_count(), 1);
  EXPECT_TRUE(logs_.has(Level::Info, "skipping capture: 1048577 bytes exceeds 1 MB cap"));
  limit_->store(0);
  handle_capture(pipeline(), capture(ContentType::PlainText, std::string(3 * 1'048'576, 'c')));
  EXPECT_EQ(item_count(), 2);
}

TEST_F(PipelineTest, ANewLinkStartsAPreviewWithItsTrimmedTextAndARepeatStartsNone) {
  handle_capture(pipeline(), capture(ContentType::Url, "  https://example.com/a \n"));
  handle_capture(pipeline(), capture(ContentType::Url, "  https://example.com/a \n"));
  auto id = test::query_text(store(), "SELECT id FROM clipboard_items");
  ASSERT_TRUE(id);
  EXPECT_EQ(test::query_text(store(), "SELECT CAST(data AS TEXT) FROM clipboard_items"), "  https://example.com/a \n");
  ASSERT_EQ(previews_.size(), 1u);
  EXPECT_EQ(previews_[0].id, *id);
  EXPECT_EQ(previews_[0].url, "https://example.com/a");
  auto events = sink_.events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].payload, "{\"inserted\":false}");
}

TEST_F(PipelineTest, ALinkPreviewStartsBeforeTheWindowsAreToldOfTheLink) {
  // With previews off the start marks the row; a window told first could read it unmarked.
  handle_capture(pipeline(), capture(ContentType::Url, "https://example.com/c"));
  ASSERT_EQ(previews_.size(), 1u);
  EXPECT_EQ(previews_[0].events_before, 0u);
  EXPECT_EQ(sink_.events().size(), 1u);
}

TEST_F(PipelineTest, AFailedEmitIsLoggedAndThePreviewStillStarts) {
  sink_.fail_next();
  handle_capture(pipeline(), capture(ContentType::Url, "https://example.com/b"));
  EXPECT_EQ(previews_.size(), 1u);
  EXPECT_TRUE(logs_.has(Level::Error, "emit clipboard-updated failed: the host is shutting down"));
}

TEST_F(PipelineTest, AStoreErrorIsLoggedAndNothingIsAnnounced) {
  test::exec(store(), "DROP TABLE clipboard_items");
  handle_capture(pipeline(), capture(ContentType::PlainText, "lost"));
  EXPECT_TRUE(sink_.events().empty());
  auto records = logs_.records();
  EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const log::Record& r) {
    return r.level == Level::Error && r.message.starts_with("store insert failed: ");
  }));
}

TEST_F(PipelineTest, TheTaskEndsOnceTheChannelClosesAfterStoringWhatWasSent) {
  auto [sender, receiver] = host::runtime::channel<CaptureMessage>(CAPTURE_CHANNEL_CAPACITY);
  ASSERT_TRUE(sender.send(capture(ContentType::PlainText, "first")));
  ASSERT_TRUE(sender.send(capture(ContentType::PlainText, "second")));
  { auto gone = std::move(sender); }
  clipboard_pipeline(pipeline(), std::move(receiver));
  EXPECT_EQ(test::query_text(store(), "SELECT group_concat(CAST(data AS TEXT), ',') FROM "
                                      "(SELECT data FROM clipboard_items ORDER BY rowid)"),
            "first,second");
}

}  // namespace
}  // namespace quorbin::clipboard
