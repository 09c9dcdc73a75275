#pragma once
// Fixtures for link previews: a resolver that knows only the tests' own names, an event sink
// that records what it is told, and a store in a fresh folder with a link item in it.
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "host/events.hpp"
#include "host/runtime/runtime.hpp"
#include "link_preview/fetch_link_preview.hpp"
#include "link_preview/resolver.hpp"
#include "link_preview/test_http_server.hpp"
#include "store/store_test_support.hpp"
#include "util/clock.hpp"

namespace quorbin::link_preview::testing {

inline const IpAddress kLoopback = IpAddress::v4(127, 0, 0, 1);

// Names map to fixed addresses; any other name fails to resolve, as an unknown one would.
class MapResolver final : public Resolver {
 public:
  explicit MapResolver(std::map<std::string, std::vector<IpAddress>> names) : names_(std::move(names)) {}

  Result<std::vector<IpAddress>> resolve(const std::string& host) override {
    std::lock_guard lock(mutex_);
    asked_.push_back(host);
    auto found = names_.find(host);
    if (found == names_.end()) return fail("Name or service not known");
    return found->second;
  }

  std::vector<std::string> asked() const {
    std::lock_guard lock(mutex_);
    return asked_;
  }

 private:
  const std::map<std::string, std::vector<IpAddress>> names_;
  mutable std::mutex mutex_;
  std::vector<std::string> asked_;
};

struct Event {
  std::string name;
  std::string payload;
  bool operator==(const Event&) const = default;
};

class RecordingEvents final : public host::EventSink {
 public:
  Result<void> emit(std::string_view event, std::string payload_json) override {
    std::lock_guard lock(mutex_);
    events_.push_back({std::string(event), std::move(payload_json)});
    changed_.notify_all();
    if (fail_next_) {
      fail_next_ = false;
      return fail("the host is shutting down");
    }
    return {};
  }

  void fail_next() {
    std::lock_guard lock(mutex_);
    fail_next_ = true;
  }

  std::vector<Event> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }

  // For fetches on the runtime: waits until `count` events have come.
  std::vector<Event> wait_for(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return events_.size() >= count; });
    return events_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Event> events_;
  bool fail_next_ = false;
};

inline std::string updated_payload(const std::string& id) { return fmt::format("{{\"id\":\"{}\"}}", id); }

class LinkPreviewTest : public ::testing::Test {
 protected:
  static constexpr int kItem = 7;

  LinkPreviewTest() {
    auto opened = store::open_store(dir_.path() / "quorbin.db", thumbnails_dir());
    if (!opened) throw std::runtime_error("open_store: " + opened.error().message);
    store_ = std::move(*opened);
    quorbin::test::seed(*store_, {.id = id_text(), .data = "https://example.com/", .created_at = "2026-01-01T00:00:00+00:00",
                                  .content_type = "url"});
  }

  std::filesystem::path thumbnails_dir() const { return dir_.path() / "thumbnails"; }
  std::string id_text() const { return quorbin::test::test_id(kItem); }
  util::Uuid id() const { return *util::parse_uuid(id_text()); }

  LinkPreviewServices services() {
    return {.runtime = runtime_, .events = events_, .resolver = resolver_, .allowed_local = {kLoopback},
            .request_timeout = timeout_};
  }

  LinkPreviewJob job(std::string url_text) {
    return {.services = services(), .store = store_, .id = id(), .url_text = std::move(url_text),
            .thumbnails_dir = thumbnails_dir()};
  }

  // Runs one fetch on the test's thread.
  void fetch(std::string url_text) { fetch_link_preview(job(std::move(url_text))); }

  std::optional<std::string> column(std::string_view name) {
    return quorbin::test::query_text(*store_, fmt::format("SELECT {} FROM clipboard_items WHERE id = '{}'", name, id_text()));
  }

  quorbin::test::TempDir dir_;
  util::ManualClock clock_;
  util::ScopedClock use_clock_{clock_};
  std::shared_ptr<store::Store> store_;
  RecordingEvents events_;
  MapResolver resolver_{{{"site.test", {kLoopback}}, {"images.test", {kLoopback}}, {"lan.test", {IpAddress::v4(192, 168, 1, 20)}}}};
  util::Nanos timeout_ = std::chrono::seconds(5);
  TestHttpServer server_;
  // Last, so that it stops (joining any fetch still running) before what the fetches use goes.
  host::runtime::Runtime runtime_;
};

}  // namespace quorbin::link_preview::testing
