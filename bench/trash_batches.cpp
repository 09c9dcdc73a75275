// A selection of 1,000 items moved to the trash with delete_many_items and then deleted for good
// with purge_many_items, each through the dispatcher on the main loop as a page calls it. The
// purge must stay within 1.5 times the move: the counter purge_per_trash is that ratio.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app_state.hpp"
#include "commands/invoke_handler.hpp"
#include "host/builder.hpp"
#include "store/items.hpp"
#include "util/time.hpp"
#include "util/uuid.hpp"

namespace {

using namespace quorbin;
using Clock = std::chrono::steady_clock;

constexpr int kSelection = 1000;

// No windows: the commands measured reach none.
host::AppContext context() {
  host::AppContext context;
  context.identity = {"Quorbin", "1.0.0", "com.quorbin.app"};
  return context;
}

// The application's loop on a thread of its own, answering the program's commands.
class RunningCommands {
 public:
  explicit RunningCommands(const std::filesystem::path& folder)
      : app_(host::Builder{}
                 .invoke_handler(commands::invoke_handler)
                 .setup([this](const host::App&) -> Result<> {
                   ready_.set_value();
                   return {};
                 })
                 .build(context())),
        handle_(app_.handle()) {
    loop_ = std::thread([this] { app_.run(); });
    ready_.get_future().wait();
    auto opened = store::open_store(folder / "quorbin.db", folder / "thumbnails");
    if (!opened) throw std::runtime_error(opened.error().message);
    state_.store = std::move(*opened);
    handle_.manage(state_);
  }
  ~RunningCommands() {
    handle_.exit(0);
    loop_.join();
  }

  store::Store& store() { return *state_.store; }

  // True when the command answered without a failure.
  bool call(std::string command, std::string args) {
    auto answer = std::make_shared<std::promise<bool>>();
    auto answered = answer->get_future();
    handle_.deliver_invoke(host::Invoke{std::move(command), std::move(args), false, "main",
                                        host::Responder([answer](host::Reply reply) { answer->set_value(reply.ok); })});
    return answered.get();
  }

 private:
  std::promise<void> ready_;
  host::Application app_;
  host::App handle_;
  std::thread loop_;
  AppState state_;
};

// kSelection history items of ordinary size; answers {"ids": [...]} for them.
std::string seed_selection(store::Store& store, int round) {
  nlohmann::json ids = nlohmann::json::array();
  const std::string created = util::store_time_text(util::clock().now_utc());
  for (int i = 0; i < kSelection; ++i) {
    std::array<std::uint8_t, 16> random{};
    for (std::size_t b = 0; b < 4; ++b) random[b] = std::uint8_t(i >> (8 * b));
    for (std::size_t b = 0; b < 4; ++b) random[4 + b] = std::uint8_t(round >> (8 * b));
    std::string id = util::to_hyphenated(util::uuid_v4_from_bytes(random));
    std::string text = fmt::format("round {} clip {}: a line of ordinary length, copied from a mail to a colleague", round, i);
    auto inserted = store::insert_imported_item(
        store, {.id = id, .content_type = "plainText", .data = models::Bytes(text.begin(), text.end()),
                .text_preview = text, .source_app = "mail.exe", .created_at = created, .is_pinned = false,
                .deleted_at = std::nullopt});
    if (!inserted || !*inserted) throw std::runtime_error("seed failed");
    ids.push_back(std::move(id));
  }
  return nlohmann::json{{"ids", std::move(ids)}}.dump();
}

void BM_Purge1000BesideMoveToTrash(benchmark::State& bench) {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorbin-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  const std::filesystem::path folder = pattern;
  Clock::duration moving{};
  Clock::duration purging{};
  {
    RunningCommands running(folder);
    int round = 0;
    for (auto _ : bench) {
      const std::string selection = seed_selection(running.store(), ++round);
      const auto start = Clock::now();
      const bool moved = running.call("delete_many_items", selection);
      const auto trashed = Clock::now();
      const bool purged = running.call("purge_many_items", selection);
      const auto end = Clock::now();
      if (!moved || !purged) {
        bench.SkipWithError("a command failed");
        break;
      }
      moving += trashed - start;
      purging += end - trashed;
      bench.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  bench.counters["trash_ms"] = benchmark::Counter(ms(moving), benchmark::Counter::kAvgIterations);
  bench.counters["purge_ms"] = benchmark::Counter(ms(purging), benchmark::Counter::kAvgIterations);
  bench.counters["purge_per_trash"] = moving.count() > 0 ? ms(purging) / ms(moving) : 0.0;
}
BENCHMARK(BM_Purge1000BesideMoveToTrash)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
