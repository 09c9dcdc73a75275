#include "host/autostart_plugin.hpp"

#include <nlohmann/json.hpp>

#include "host/app.hpp"
#include "os/os_error.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::host {
namespace {

constexpr os::WCHAR kRunKey[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Closes the key when it goes out of scope.
class RunKey {
 public:
  RunKey() = default;
  ~RunKey() {
    if (key_) os::RegCloseKey(key_);
  }
  RunKey(const RunKey&) = delete;
  RunKey& operator=(const RunKey&) = delete;
  os::HKEY* out() { return &key_; }
  os::HKEY get() const { return key_; }

 private:
  os::HKEY key_ = nullptr;
};

Result<std::u16string> executable_path() {
  os::HANDLE self = os::OpenProcess(os::PROCESS_QUERY_LIMITED_INFORMATION, os::FALSE, os::GetCurrentProcessId());
  if (!self) return fail("OpenProcess: {}", os::last_os_error_text());
  std::u16string path(32768, u'\0');
  auto size = static_cast<os::DWORD>(path.size());
  bool found = os::QueryFullProcessImageNameW(self, 0, path.data(), &size);
  auto error = os::last_os_error_text();
  os::CloseHandle(self);
  if (!found) return fail("QueryFullProcessImageNameW: {}", error);
  path.resize(size);
  return path;
}

// Registry calls answer their error rather than setting the thread's last error.
os::DWORD code_of(os::LSTATUS status) { return static_cast<os::DWORD>(status); }

Result<> registry_result(os::DWORD status, std::string_view call) {
  if (status == os::ERROR_SUCCESS) return {};
  return fail("{}: {}", call, os::os_error_text(status));
}

std::string value_name_of(const App& app) { return app.context().identity.product_name; }

Result<std::string> null_or_error(const Result<>& done) {
  if (!done) return std::unexpected(done.error());
  return std::string("null");
}

}  // namespace

Result<> AutostartPlugin::enable(const std::string& value_name) {
  auto path = executable_path();
  if (!path) return std::unexpected(path.error());
  std::u16string command = u"\"" + *path + u"\"";
  RunKey key;
  auto created = registry_result(code_of(os::RegCreateKeyExW(os::HKEY_CURRENT_USER, kRunKey, 0, nullptr,
                                                             os::REG_OPTION_NON_VOLATILE, os::KEY_SET_VALUE,
                                                             nullptr, key.out(), nullptr)),
                                 "RegCreateKeyExW");
  if (!created) return created;
  auto name = utf8::to_utf16(value_name);
  auto bytes = static_cast<os::DWORD>((command.size() + 1) * sizeof(char16_t));
  return registry_result(code_of(os::RegSetValueExW(key.get(), name.c_str(), 0, os::REG_SZ,
                                                    reinterpret_cast<const os::BYTE*>(command.c_str()), bytes)),
                         "RegSetValueExW");
}

Result<> AutostartPlugin::disable(const std::string& value_name) {
  RunKey key;
  os::DWORD opened = code_of(os::RegOpenKeyExW(os::HKEY_CURRENT_USER, kRunKey, 0, os::KEY_SET_VALUE, key.out()));
  if (opened == os::ERROR_FILE_NOT_FOUND) return {};
  if (auto ok = registry_result(opened, "RegOpenKeyExW"); !ok) return ok;
  os::DWORD deleted = code_of(os::RegDeleteValueW(key.get(), utf8::to_utf16(value_name).c_str()));
  if (deleted == os::ERROR_FILE_NOT_FOUND) return {};
  return registry_result(deleted, "RegDeleteValueW");
}

Result<bool> AutostartPlugin::is_enabled(const std::string& value_name) {
  RunKey key;
  os::DWORD opened = code_of(os::RegOpenKeyExW(os::HKEY_CURRENT_USER, kRunKey, 0, os::KEY_QUERY_VALUE, key.out()));
  if (opened == os::ERROR_FILE_NOT_FOUND) return false;
  if (auto ok = registry_result(opened, "RegOpenKeyExW"); !ok) return std::unexpected(ok.error());
  os::DWORD size = 0;
  os::DWORD queried =
      code_of(os::RegQueryValueExW(key.get(), utf8::to_utf16(value_name).c_str(), nullptr, nullptr, nullptr, &size));
  if (queried == os::ERROR_FILE_NOT_FOUND) return false;
  if (auto ok = registry_result(queried, "RegQueryValueExW"); !ok) return std::unexpected(ok.error());
  return true;
}

std::optional<Result<std::string>> AutostartPlugin::invoke(const App& app, std::string_view operation,
                                                           const nlohmann::json&, std::string_view) {
  if (operation == "enable") return null_or_error(enable(value_name_of(app)));
  if (operation == "disable") return null_or_error(disable(value_name_of(app)));
  if (operation == "is_enabled") {
    auto enabled = is_enabled(value_name_of(app));
    if (!enabled) return std::unexpected(enabled.error());
    return nlohmann::json(*enabled).dump();
  }
  return std::nullopt;
}

}  // namespace quorbin::host
