#include <gtest/gtest.h>

#include "host/os_info_plugin.hpp"
#include "host/plugin_context.hpp"
#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "os/win32.hpp"

namespace quorbin::host {
namespace {

class OsInfo : public ::testing::Test {
 protected:
  OsInfo()
      : running_(
            [] {
              Builder builder;
              builder.plugin(std::make_unique<OsInfoPlugin>());
              return builder;
            }(),
            testing::context_allowing({"plugin:os|version", "plugin:os|locale", "plugin:os|platform"})) {}

  Reply call(std::string operation) { return running_.invoke("plugin:os|" + operation, "{}", "main"); }

  testing::RunningApp running_;
  os::sim::Desktop desktop_;
};

TEST_F(OsInfo, VersionIsTheSystemsMajorMinorAndBuild) {
  desktop_.set_os_version({10, 0, 22631});
  EXPECT_EQ(call("version").json, R"("10.0.22631")");
  desktop_.set_os_version({6, 3, 9600});
  EXPECT_EQ(call("version").json, R"("6.3.9600")");
}

TEST_F(OsInfo, LocaleIsTheUsersLocaleName) {
  EXPECT_EQ(call("locale").json, R"("en-US")");
  desktop_.set_user_locale("zh-Hant-TW");
  EXPECT_EQ(call("locale").json, R"("zh-Hant-TW")");
}

TEST_F(OsInfo, ASystemThatDoesNotAnswerIsAnErrorNotAGuess) {
  os::sim::inject_failure("RtlGetVersion", os::ERROR_INVALID_PARAMETER);
  os::sim::inject_failure("GetUserDefaultLocaleName", os::ERROR_INSUFFICIENT_BUFFER);
  auto version = call("version");
  auto locale = call("locale");
  EXPECT_FALSE(version.ok);
  EXPECT_NE(version.json.find("RtlGetVersion"), std::string::npos) << version.json;
  EXPECT_FALSE(locale.ok);
  EXPECT_NE(locale.json.find("OSError (122)"), std::string::npos) << locale.json;
  EXPECT_EQ(call("platform").json, R"("windows")");
}

}  // namespace
}  // namespace quorbin::host
