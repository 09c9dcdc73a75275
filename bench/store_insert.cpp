// insert_classified of a text capture into a store that already holds a full history (500
// unpinned items) and a full trash (1000 items), so every insert also runs both caps.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include <fmt/format.h>

#include "store/insert.hpp"
#include "store/items.hpp"
#include "util/time.hpp"
#include "util/uuid.hpp"

namespace {

using namespace quorbin;

models::Bytes bytes(const std::string& text) { return {text.begin(), text.end()}; }

struct BenchStore {
  std::filesystem::path dir;
  std::unique_ptr<store::Store> store;

  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbin-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
    auto opened = store::open_store(dir / "quorbin.db", dir / "thumbnails");
    if (!opened) throw std::runtime_error(opened.error().message);
    store = std::move(*opened);
  }
  ~BenchStore() {
    store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  void seed(int count, bool trashed) {
    auto now = util::clock().now_utc();
    for (int i = 0; i < count; ++i) {
      std::string text = fmt::format("{} item {} with a preview of ordinary length, copied from a document", trashed ? "trashed" : "history", i);
      std::array<std::uint8_t, 16> random{};
      for (std::size_t b = 0; b < 4; ++b) random[b] = std::uint8_t(i >> (8 * b));
      random[15] = trashed ? 1 : 2;
      auto t = now - std::chrono::minutes(count - i);
      auto ok = store::insert_imported_item(
          *store, {.id = util::to_hyphenated(util::uuid_v4_from_bytes(random)), .content_type = "plainText",
                   .data = bytes(text), .text_preview = text, .source_app = "editor.exe",
                   .created_at = util::store_time_text(t),
                   .is_pinned = false,
                   .deleted_at = trashed ? std::optional(util::store_time_text(t)) : std::nullopt});
      if (!ok || !*ok) throw std::runtime_error("seed failed");
    }
  }
};

void BM_InsertTextCaptureIntoFullStore(benchmark::State& state) {
  BenchStore bench;
  bench.seed(500, false);
  bench.seed(1000, true);
  int n = 0;
  for (auto _ : state) {
    std::string text = fmt::format("a freshly copied sentence number {} that the user wants to keep", n++);
    clipboard::ClassifiedEntry entry{models::ContentType::PlainText, bytes(text), text, std::nullopt};
    auto outcome = store::insert_classified(*bench.store, entry, std::string("editor.exe"));
    if (!outcome || !std::holds_alternative<store::Inserted>(*outcome)) state.SkipWithError("insert failed");
  }
}
BENCHMARK(BM_InsertTextCaptureIntoFullStore)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
