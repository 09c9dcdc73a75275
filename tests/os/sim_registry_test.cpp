#include <gtest/gtest.h>

#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/security_control.hpp"
#include "os/win32.hpp"

namespace quorbin::os::sim {
namespace {

constexpr WCHAR kRun[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

void register_start(const std::u16string& command) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kRun, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr), 0);
  ASSERT_EQ(RegSetValueExW(key, u"Quorbin", 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                           static_cast<DWORD>((command.size() + 1) * sizeof(WCHAR))),
            0);
  RegCloseKey(key);
}

TEST(SimRegistry, TheControlApiReadsWhatTheProgramRegistered) {
  Desktop desktop;
  register_start(u"\"C:\\Quorbin\\quorbin.exe\" --minimized");
  auto value = desktop.registry_value("software\\microsoft\\windows\\currentversion\\run", "QUORBIN");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->type, REG_SZ);
  EXPECT_EQ(value->text(), "\"C:\\Quorbin\\quorbin.exe\" --minimized");
  EXPECT_FALSE(desktop.registry_value("Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Other"));
  EXPECT_FALSE(desktop.registry_value("Software\\Nothing", "Quorbin"));
}

TEST(SimRegistry, EveryUserHasAHiveOfTheirOwn) {
  Desktop desktop;
  register_start(u"quorbin.exe");
  set_current_user("someone-else");
  EXPECT_FALSE(desktop.registry_value("Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Quorbin"));
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kRun, 0, KEY_READ, &key), static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND));
  set_current_user(kDefaultUser);
  EXPECT_TRUE(desktop.registry_value("Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Quorbin"));
}

TEST(SimRegistry, ResetEmptiesTheRegistry) {
  Desktop desktop;
  register_start(u"quorbin.exe");
  desktop.reset();
  EXPECT_FALSE(desktop.registry_value("Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Quorbin"));
}

TEST(SimRegistry, AnInjectedFailureIsTheCallsAnswer) {
  inject_failure("RegOpenKeyExW", ERROR_ACCESS_DENIED);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, nullptr, 0, KEY_READ, &key), static_cast<LSTATUS>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, nullptr, 0, KEY_READ, &key), 0);
  RegCloseKey(key);
  auto calls = journal_of("RegOpenKeyExW");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[0].args.find("NULL"), std::string::npos);
}

TEST(SimRegistryValue, TextIsOnlyForStringValues) {
  RegistryValue text{REG_SZ, {'a', 0, 'b', 0, 0, 0}};
  EXPECT_EQ(text.text(), "ab");
  RegistryValue number{REG_DWORD, {1, 0, 0, 0}};
  EXPECT_EQ(number.text(), std::nullopt);
  RegistryValue odd{REG_SZ, {'a', 0, 'b'}};
  EXPECT_EQ(odd.text(), std::nullopt);
}

}  // namespace
}  // namespace quorbin::os::sim
