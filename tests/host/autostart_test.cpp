#include <gtest/gtest.h>

#include "host/autostart_plugin.hpp"
#include "host/plugin_context.hpp"
#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::host {
namespace {

constexpr std::string_view kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::string own_executable() {
  os::HANDLE self = os::OpenProcess(os::PROCESS_QUERY_LIMITED_INFORMATION, os::FALSE, os::GetCurrentProcessId());
  std::u16string path(1024, u'\0');
  os::DWORD size = static_cast<os::DWORD>(path.size());
  EXPECT_TRUE(os::QueryFullProcessImageNameW(self, 0, path.data(), &size));
  os::CloseHandle(self);
  path.resize(size);
  return utf8::from_utf16_lossy(path);
}

class Autostart : public ::testing::Test {
 protected:
  Autostart()
      : running_([] {
          Builder builder;
          builder.plugin(std::make_unique<AutostartPlugin>());
          return builder;
        }(),
                 testing::context_allowing({"plugin:autostart|enable", "plugin:autostart|disable",
                                            "plugin:autostart|is_enabled"})) {}

  Reply call(std::string operation) { return running_.invoke("plugin:autostart|" + operation, "{}", "main"); }

  testing::RunningApp running_;
  os::sim::Desktop desktop_;
};

TEST_F(Autostart, EnableRegistersTheQuotedExecutableUnderTheProductsName) {
  EXPECT_EQ(call("is_enabled").json, "false");
  auto enabled = call("enable");
  ASSERT_TRUE(enabled.ok) << enabled.json;
  auto value = desktop_.registry_value(kRunKey, "Quorbin");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->type, os::REG_SZ);
  EXPECT_EQ(value->text(), "\"" + own_executable() + "\"");
  EXPECT_EQ(call("is_enabled").json, "true");
}

TEST_F(Autostart, DisableRemovesTheRegistrationAndSucceedsWhenThereIsNone) {
  ASSERT_TRUE(call("enable").ok);
  ASSERT_TRUE(call("disable").ok);
  EXPECT_FALSE(desktop_.registry_value(kRunKey, "Quorbin"));
  EXPECT_EQ(call("is_enabled").json, "false");
  auto again = call("disable");
  EXPECT_TRUE(again.ok) << again.json;
}

TEST_F(Autostart, ARegistryFailureIsThePagesError) {
  os::sim::inject_failure("RegSetValueExW", os::ERROR_ACCESS_DENIED);
  auto enabled = call("enable");
  EXPECT_FALSE(enabled.ok);
  EXPECT_NE(enabled.json.find("RegSetValueExW"), std::string::npos) << enabled.json;
  EXPECT_FALSE(desktop_.registry_value(kRunKey, "Quorbin"));
}

}  // namespace
}  // namespace quorbin::host
