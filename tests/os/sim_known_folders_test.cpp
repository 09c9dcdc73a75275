#include <gtest/gtest.h>

#include "conformance/folder_sandbox.hpp"
#include "os/win32.hpp"

namespace quorbin::os {
namespace {

std::u16string folder(const KNOWNFOLDERID& id) {
  PWSTR path = nullptr;
  HRESULT hr = SHGetKnownFolderPath(id, 0, nullptr, &path);
  std::u16string out = hr == S_OK ? std::u16string(path) : u"failed";
  CoTaskMemFree(path);
  return out;
}

TEST(SimKnownFolders, WindowsVariableThenXdgVariableThenHome) {
  using Env = std::optional<std::string>;
  struct Case {
    const char* name;
    Env windows, xdg, home;
    std::u16string roaming, local;
  } cases[] = {
      {"Windows variables win", "/w", "/x", "/h", u"/w", u"/w"},
      {"XDG next", std::nullopt, "/x", "/h", u"/x", u"/x"},
      {"home last", std::nullopt, std::nullopt, "/h", u"/h/.config", u"/h/.local/share"},
      {"empty values are unset", "", "", "/h", u"/h/.config", u"/h/.local/share"},
      {"relative values are ignored", "rel", "also/rel", "/h", u"/h/.config", u"/h/.local/share"},
      {"no trailing separator", "/w/", std::nullopt, "/h", u"/w", u"/w"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::FolderSandbox env;
    env.set("APPDATA", c.windows);
    env.set("LOCALAPPDATA", c.windows);
    env.set("XDG_CONFIG_HOME", c.xdg);
    env.set("XDG_DATA_HOME", c.xdg);
    env.set("HOME", c.home);
    EXPECT_EQ(folder(FOLDERID_RoamingAppData), c.roaming);
    EXPECT_EQ(folder(FOLDERID_LocalAppData), c.local);
  }
}

TEST(SimKnownFolders, NonAsciiPathsArriveAsUtf16) {
  test::FolderSandbox env;
  env.set("APPDATA", "/home/j\xC3\xBCrgen/config");
  EXPECT_EQ(folder(FOLDERID_RoamingAppData), u"/home/j\u00FCrgen/config");
}

}  // namespace
}  // namespace quorbin::os
