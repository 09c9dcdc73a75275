#include <gtest/gtest.h>

#include "host/app_fixture.hpp"

namespace quorbin::host {
namespace {

using testing::context_with;
using testing::definition;
using testing::RecordingPage;
using testing::RunningApp;

constexpr const char* kCard = "float-0123456789abcdef0123456789abcdef";

struct BuiltinCase {
  const char* name;
  const char* label;
  const char* command;
  bool allowed;
};

class BuiltinOperations : public ::testing::TestWithParam<BuiltinCase> {};

TEST_P(BuiltinOperations, PassTheCapabilityCheckOfTheCallingWindow) {
  Builder builder;
  builder.invoke_handler([](const App&, Invoke& invoke) {
    if (invoke.command != "list_items") return false;
    invoke.responder.resolve("[]");
    return true;
  });
  RunningApp running(std::move(builder), context_with({definition("main")}));
  ASSERT_TRUE(running.app().build_window(definition(kCard)));
  ASSERT_TRUE(running.app().build_window(definition("stranger")));
  const auto& c = GetParam();
  auto reply = running.invoke(c.command, "{}", c.label);
  EXPECT_EQ(reply.ok, c.allowed) << reply.json;
  if (!c.allowed) {
    EXPECT_NE(reply.json.find("not allowed"), std::string::npos) << reply.json;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuiltinOperations,
    ::testing::Values(BuiltinCase{"CardClosesItself", kCard, "plugin:window|close", true},
                      BuiltinCase{"StrangerCannotShow", "stranger", "plugin:window|show", false},
                      BuiltinCase{"StrangerMayListItems", "stranger", "list_items", true},
                      BuiltinCase{"MainShows", "main", "plugin:window|show", true},
                      BuiltinCase{"ShortcutRegisterFails", "main", "plugin:global-shortcut|register", false},
                      BuiltinCase{"ShortcutUnregisterFails", kCard, "plugin:global-shortcut|unregister", false},
                      BuiltinCase{"ClipboardClearFails", "main", "plugin:clipboard-manager|clear", false},
                      BuiltinCase{"ClipboardWriteHtmlFails", "main", "plugin:clipboard-manager|write_html", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Invokes, TheCardsCloseRemovesItsWindow) {
  RunningApp running(Builder{}, context_with({}));
  ASSERT_TRUE(running.app().build_window(definition(kCard)));
  EXPECT_TRUE(running.invoke("plugin:window|close", "{}", kCard).ok);
  EXPECT_FALSE(running.app().get_window(kCard));
}

TEST(Invokes, TheLabelArgumentNamesTheTargetWindow) {
  RunningApp running(Builder{}, context_with({definition("main"), definition("settings")}));
  auto reply = running.invoke("plugin:window|show", R"({"label":"settings"})", "main");
  ASSERT_TRUE(reply.ok) << reply.json;
  EXPECT_TRUE(*running.app().get_window("settings")->is_visible());
  EXPECT_FALSE(*running.app().get_window("main")->is_visible());
  EXPECT_EQ(running.invoke("plugin:window|is_visible", R"({"label":"settings"})", "main").json, "true");
}

TEST(Invokes, APagesEmitReachesEveryPageAndTheVersionIsTheIdentitys) {
  RunningApp running(Builder{}, context_with({definition("main")}));
  auto page = std::make_shared<RecordingPage>("main");
  running.app().pages().attach(page);
  EXPECT_TRUE(running.invoke("plugin:event|emit", R"({"event":"quorbin:notify","payload":{"kind":"copy"}})", "main").ok);
  EXPECT_EQ(page->events(), (std::vector<std::pair<std::string, std::string>>{{"quorbin:notify", R"({"kind":"copy"})"}}));
  EXPECT_EQ(running.invoke("plugin:app|version", "{}", "main").json, "\"1.0.0\"");
}

TEST(Invokes, ABuiltinOperationThatDoesNotExistIsNotFound) {
  auto context = context_with({definition("main")});
  context.capabilities[0].operations.push_back("plugin:window|no_such_thing");
  RunningApp running(Builder{}, std::move(context));
  auto reply = running.invoke("plugin:window|no_such_thing", "{}", "main");
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.json, "\"Command plugin:window|no_such_thing not found\"");
}

}  // namespace
}  // namespace quorbin::host
