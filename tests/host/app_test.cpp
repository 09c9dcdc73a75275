#include <gtest/gtest.h>

#include <atomic>

#include "host/app_fixture.hpp"
#include "os/win32.hpp"
#include "util/crash.hpp"

namespace quorbin::host {
namespace {

using testing::context_with;
using testing::definition;
using testing::RunningApp;

class RecordingPlugin final : public Plugin {
 public:
  RecordingPlugin(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  std::string_view name() const override { return name_; }
  Result<> start(const App& app) override {
    log_.push_back(fmt::format("start {} windows={}", name_, app.windows().size()));
    return {};
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(Application, StartsPluginsInOrderThenCreatesTheWindowsHiddenThenRunsSetupOnce) {
  std::vector<std::string> log;
  Builder builder;
  builder.plugin(std::make_unique<RecordingPlugin>("first", log))
      .plugin(std::make_unique<RecordingPlugin>("second", log))
      .setup([&](const App& app) -> Result<> {
        for (const auto& window : app.windows())
          log.push_back(fmt::format("setup sees {} visible={}", window.label(), *window.is_visible()));
        app.exit(7);
        return {};
      });
  auto app = builder.build(context_with({definition("main"), definition("settings")}));
  EXPECT_EQ(app.run(), 7);
  EXPECT_EQ(log, (std::vector<std::string>{"start first windows=0", "start second windows=0",
                                            "setup sees main visible=false", "setup sees settings visible=false"}));
}

TEST(ApplicationDeathTest, AFailingSetupIsACrashWithItsText) {
  EXPECT_EXIT(
      {
        Builder builder;
        builder.setup([](const App&) -> Result<> { return fail("no tray"); });
        builder.build(context_with({})).run();
      },
      ::testing::ExitedWithCode(quorbin::kCrashExitCode), "Failed to setup app: no tray");
}

TEST(Application, InvokesRunOnTheMainThreadOneAtATime) {
  std::atomic<int> inside{0};
  std::atomic<bool> overlapped{false};
  std::thread::id main;
  std::atomic<bool> elsewhere{false};
  Builder builder;
  builder.invoke_handler([&](const App&, Invoke& invoke) {
    if (inside.fetch_add(1) != 0) overlapped = true;
    if (std::this_thread::get_id() != main) elsewhere = true;
    invoke.responder.resolve(invoke.body);
    inside.fetch_sub(1);
    return true;
  });
  RunningApp running(std::move(builder), context_with({}));
  main = running.loop_thread();
  std::vector<std::thread> callers;
  std::atomic<int> answered{0};
  for (int t = 0; t < 4; ++t)
    callers.emplace_back([&, t] {
      for (int i = 0; i < 25; ++i)
        if (running.invoke("echo", fmt::format("{}", t * 100 + i), "main").json == fmt::format("{}", t * 100 + i))
          ++answered;
    });
  for (auto& caller : callers) caller.join();
  EXPECT_EQ(answered, 100);
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(elsewhere);
}

TEST(Application, AnUnknownCommandIsAnsweredNotFound) {
  Builder builder;
  builder.invoke_handler([](const App&, Invoke&) { return false; });
  RunningApp running(std::move(builder), context_with({}));
  auto reply = running.invoke("x", "{}", "main");
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.json, "\"Command x not found\"");
}

TEST(Application, ACommandThatDropsItsResponderIsRejected) {
  Builder builder;
  builder.invoke_handler([](const App&, Invoke& invoke) {
    auto dropped = std::move(invoke.responder);
    return true;
  });
  RunningApp running(std::move(builder), context_with({}));
  EXPECT_FALSE(running.invoke("quiet", "{}", "main").ok);
}

TEST(Application, RunOnMainFromAnotherThreadRunsOnTheLoopAndHandsBackTheResult) {
  RunningApp running(Builder{}, context_with({}));
  auto ran_on = running.app().run_on_main([] { return std::this_thread::get_id(); });
  ASSERT_TRUE(ran_on);
  EXPECT_EQ(*ran_on, running.loop_thread());
  EXPECT_NE(*ran_on, std::this_thread::get_id());
}

TEST(Application, RunOnMainFailsOnceTheLoopHasEnded) {
  RunningApp running(Builder{}, context_with({}));
  App app = running.app();
  EXPECT_EQ(running.exit_and_wait(3), 3);
  EXPECT_FALSE(app.run_on_main([] {}));
}

TEST(Application, ManagesOneValuePerType) {
  RunningApp running(Builder{}, context_with({}));
  EXPECT_EQ(running.app().try_state<int>(), nullptr);
  EXPECT_TRUE(running.app().manage(5));
  EXPECT_FALSE(running.app().manage(6));
  ASSERT_NE(running.app().try_state<int>(), nullptr);
  EXPECT_EQ(*running.app().try_state<int>(), 5);
}

TEST(Application, TheDataFolderIsTheIdentifierUnderRoamingAppData) {
  RunningApp running(Builder{}, context_with({}));
  os::PWSTR roaming = nullptr;
  ASSERT_EQ(os::SHGetKnownFolderPath(os::FOLDERID_RoamingAppData, 0, nullptr, &roaming), os::S_OK);
  std::filesystem::path expected = std::filesystem::path(std::u16string(roaming)) / "com.quorbin.app";
  os::CoTaskMemFree(roaming);
  auto folder = running.app().data_folder();
  ASSERT_TRUE(folder) << folder.error().message;
  EXPECT_EQ(*folder, expected);
}

}  // namespace
}  // namespace quorbin::host
