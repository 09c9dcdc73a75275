// The program from the outside: from process start to the end of setup (the log line of the last
// shortcut registered), and the resident memory of the idle program after start. Each run starts
// build/<preset>/quorbin, beside this benchmark, with data folders of its own.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
// Setup's last logged step, registered or refused.
constexpr std::string_view kSetupDone[] = {"registered global hotkey: quickpaste.toggle",
                                           "failed to register quickpaste hotkey"};

struct Started {
  pid_t pid = -1;
  FILE* output = nullptr;
  fs::path folder;
};

Started start_program() {
  Started started;
  std::string pattern = (fs::temp_directory_path() / "quorbin-bench-XXXXXX").string();
  started.folder = mkdtemp(pattern.data());
  fs::create_directories(started.folder / "run");
  fs::permissions(started.folder / "run", fs::perms::owner_all);
  std::vector<std::string> settings = {"APPDATA=" + (started.folder / "roaming").string(),
                                       "LOCALAPPDATA=" + (started.folder / "local").string(),
                                       "XDG_RUNTIME_DIR=" + (started.folder / "run").string(),
                                       "QUORBIN_BRIDGE_PORT=0", "QUORBIN_LOG=info", "NO_COLOR=1"};
  std::vector<char*> env;
  for (auto& s : settings) env.push_back(s.data());
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(nullptr);
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return started;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "quorbin").string();
  char* argv[] = {program.data(), nullptr};
  if (posix_spawn(&started.pid, program.c_str(), &actions, nullptr, argv, env.data()) != 0) started.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  started.output = fdopen(pipe_ends[0], "r");
  return started;
}

// True once the program has logged the end of setup; false when it ended first.
bool wait_for_setup(const Started& started) {
  char line[4096];
  while (started.output && std::fgets(line, sizeof line, started.output))
    for (std::string_view done : kSetupDone)
      if (std::string_view(line).find(done) != std::string_view::npos) return true;
  return false;
}

void stop_program(Started& started) {
  if (started.pid > 0) {
    kill(started.pid, SIGTERM);
    waitpid(started.pid, nullptr, 0);
  }
  if (started.output) std::fclose(started.output);
  std::error_code ec;
  fs::remove_all(started.folder, ec);
}

double resident_mib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
  return -1;
}

void BM_StartToEndOfSetup(benchmark::State& state) {
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    Started started = start_program();
    bool ready = wait_for_setup(started);
    auto elapsed = std::chrono::steady_clock::now() - begin;
    stop_program(started);
    if (!ready) return state.SkipWithError("the program ended before setup was done");
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
  }
}
BENCHMARK(BM_StartToEndOfSetup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_IdleResidentMemory(benchmark::State& state) {
  double mib = 0;
  for (auto _ : state) {
    Started started = start_program();
    bool ready = wait_for_setup(started);
    // Idle: the first placement of the dock and the first-run tasks have run by then.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    mib = resident_mib(started.pid);
    stop_program(started);
    if (!ready) return state.SkipWithError("the program ended before setup was done");
  }
  state.counters["rss_MiB"] = mib;
}
BENCHMARK(BM_IdleResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
