// Export with a passphrase and import of that file, for a history of 500 text items, 1000 in
// the trash (the insert caps keep about that many) and 20 cards and accounts, next to one key derivation: both should stay within
// 1.2 times the derivation, which dominates them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <array>
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backup/crypto.hpp"
#include "backup/export.hpp"
#include "backup/import.hpp"
#include "card/card_commands.hpp"
#include "card/credential_commands.hpp"
#include "host/builder.hpp"
#include "store/insert.hpp"
#include "store/items.hpp"

namespace {

using namespace quorbin;

const backup::BackupScope kScope{false, false, true, true, true, true, true};
constexpr std::string_view kPassphrase = "bench passphrase";

struct NullSink final : host::EventSink {
  Result<void> emit(std::string_view, std::string) override { return {}; }
};

struct BenchVault {
  std::filesystem::path dir;
  AppState state;
  std::optional<host::Application> application;

  BenchVault() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbin-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
    setenv("LOCALAPPDATA", (dir / "local").c_str(), 1);
    setenv("APPDATA", (dir / "roaming").c_str(), 1);
    reopen();
    NullSink sink;
    for (int i = 0; i < 1500; ++i) {
      clipboard::ClassifiedEntry entry;
      const std::string text = fmt::format("history item {} with some ordinary copied text", i);
      entry.data.assign(text.begin(), text.end());
      entry.text_preview = text;
      auto inserted = store::insert_classified(*state.store, entry, std::nullopt);
      if (i < 1000) soft_delete(std::get<store::Inserted>(inserted.value()).id);
    }
    for (int i = 0; i < 10; ++i) {
      (void)card::save_card(state, sink, {{}, fmt::format("4111 1111 1111 {:04}", i), "12/29", "123", "A B", std::nullopt}).value();
      (void)card::save_credential(state, sink, {add_text(fmt::format("login{}", i)), add_text(fmt::format("password{}", i)), std::nullopt}).value();
    }
    host::AppContext context;
    context.identity = {"Quorbin", "1.0.0", "com.quorbin.bench"};
    application.emplace(host::Builder{}.build(std::move(context)));
  }
  ~BenchVault() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  void reopen() {
    std::error_code ignored;
    std::filesystem::remove_all(dir / "data", ignored);
    auto opened = store::open_store(dir / "data" / "quorbin.db", dir / "data" / "thumbnails");
    state.store = std::shared_ptr<store::Store>(std::move(opened.value()));
    state.monitor = std::make_shared<clipboard::ClipboardMonitorHandle>();
    state.monitor->paused = std::make_shared<std::atomic<bool>>(false);
  }
  void soft_delete(const util::Uuid& id) { (void)store::soft_delete_item(*state.store, id); }
  std::string add_text(const std::string& text) {
    clipboard::ClassifiedEntry entry;
    entry.data.assign(text.begin(), text.end());
    return util::to_hyphenated(std::get<store::Inserted>(store::insert_classified(*state.store, entry, std::nullopt).value()).id);
  }
};

BenchVault& vault() {
  static BenchVault instance;
  return instance;
}

void BM_KeyDerivation(benchmark::State& s) {
  const std::array<std::uint8_t, 16> salt{};
  for (auto _ : s) benchmark::DoNotOptimize(backup::derive_key(kPassphrase, salt, backup::EXPORT_ITERATIONS));
}

void BM_ExportWithPassphrase(benchmark::State& s) {
  const nlohmann::json page = nullptr;
  BenchVault& seeded = vault();
  for (auto _ : s) {
    auto ok = backup::export_backup(seeded.state, kScope, vault().dir / "bench.json", std::string(kPassphrase), page);
    if (!ok) s.SkipWithError(ok.error().message.c_str());
  }
}

void BM_ImportOfThatFile(benchmark::State& s) {
  const nlohmann::json page = nullptr;
  (void)backup::export_backup(vault().state, kScope, vault().dir / "import.json", std::string(kPassphrase), page);
  host::App app = vault().application->handle();
  for (auto _ : s) {
    s.PauseTiming();
    vault().reopen();
    s.ResumeTiming();
    auto summary = backup::import_backup(app, vault().state, [](const util::Uuid&, std::string) {},
                                         vault().dir / "import.json", std::string(kPassphrase));
    if (!summary) s.SkipWithError(summary.error().message.c_str());
    else if (summary->items_skipped != 0 || summary->accounts_imported != 10 || summary->cards_imported != 10)
      s.SkipWithError(backup::to_json(*summary).c_str());
  }
}

BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportWithPassphrase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportOfThatFile)->Unit(benchmark::kMillisecond);

}  // namespace
