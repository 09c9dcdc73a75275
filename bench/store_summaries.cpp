// Reading the 500 newest summaries and writing their JSON, as listing the history does.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include <fmt/format.h>

#include "models.hpp"
#include "store/items.hpp"
#include "util/time.hpp"
#include "util/uuid.hpp"

namespace {

using namespace quorbin;

void BM_Read500SummariesAsJson(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorbin-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  std::filesystem::path dir = pattern;
  {
    auto opened = store::open_store(dir / "quorbin.db", dir / "thumbnails");
    if (!opened) throw std::runtime_error(opened.error().message);
    store::Store& store = **opened;
    auto now = util::clock().now_utc();
    for (int i = 0; i < 500; ++i) {
      std::string text = fmt::format("history item {} with a preview of ordinary length, copied from a document", i);
      std::array<std::uint8_t, 16> random{};
      for (std::size_t b = 0; b < 4; ++b) random[b] = std::uint8_t(i >> (8 * b));
      auto ok = store::insert_imported_item(
          store, {.id = util::to_hyphenated(util::uuid_v4_from_bytes(random)), .content_type = "plainText",
                  .data = models::Bytes(text.begin(), text.end()), .text_preview = text, .source_app = "editor.exe",
                  .created_at = util::store_time_text(now - std::chrono::minutes(i)), .is_pinned = false,
                  .deleted_at = std::nullopt});
      if (!ok || !*ok) throw std::runtime_error("seed failed");
    }

    const std::string sql = fmt::format(
        "SELECT {} FROM clipboard_items WHERE deleted_at IS NULL ORDER BY created_at DESC LIMIT 500",
        models::SUMMARY_COLUMNS);
    for (auto _ : state) {
      auto session = store.lock();
      auto statement = session.db().prepare(sql);
      std::vector<models::ItemSummary> summaries;
      summaries.reserve(500);
      while (statement->step().value_or(false)) {
        auto summary = models::row_to_item(*statement);
        if (!summary) state.SkipWithError("read failed");
        summaries.push_back(std::move(*summary));
      }
      if (summaries.size() != 500) state.SkipWithError("expected 500 rows");
      std::string json = models::to_json(summaries);
      benchmark::DoNotOptimize(json);
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_Read500SummariesAsJson)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
