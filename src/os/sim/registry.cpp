// The registry below HKEY_CURRENT_USER: one in-memory hive per simulated user. Keys are
// addressed by their path from the hive's root, compared without case (ASCII letters fold, as
// the program's names are ASCII); values keep the name they were first set with. A handle
// remembers the user, the key and the access it was opened with. Its lock is taken with no other
// held; only the current user's name is read inside it.
#include <fmt/format.h>

#include <map>
#include <mutex>

#include "os/sim/journal.hpp"
#include "os/sim/security_control.hpp"
#include "os/sim/shell_ui.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/registry.hpp"
#include "util/crash.hpp"
#include "util/utf8.hpp"

namespace quorbin::os::sim {
namespace {

struct Value {
  std::u16string name;
  RegistryValue data;
};

struct RegKey {
  std::map<std::u16string, Value> values;  // by folded name
};

// A hive's keys by folded path; the root is "".
using Hive = std::map<std::u16string, RegKey>;

struct OpenKey {
  std::string user;
  std::u16string path;
  REGSAM access;
};

struct Registry {
  std::mutex mutex;
  std::map<std::string, Hive> hives;
  std::map<HKEY, OpenKey> handles;
  std::uintptr_t next = 0x70000010;
};

Registry& registry() {
  static auto* r = new Registry;
  return *r;
}

std::u16string fold(std::u16string_view name) {
  std::u16string out(name);
  for (char16_t& c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return out;
}

// The folded path of `sub` below `parent`; empty names between backslashes are skipped.
std::u16string join(std::u16string_view parent, LPCWSTR sub) {
  std::u16string path(parent);
  if (sub == nullptr) return path;
  std::u16string_view rest(sub);
  while (!rest.empty()) {
    auto end = rest.find(u'\\');
    auto name = rest.substr(0, end);
    if (!name.empty()) path += (path.empty() ? u"" : u"\\") + fold(name);
    rest = end == std::u16string_view::npos ? std::u16string_view() : rest.substr(end + 1);
  }
  return path;
}

Hive& hive(Registry& r, const std::string& user) {
  Hive& h = r.hives[user];
  h.try_emplace(u"");
  return h;
}

// The open key behind a handle (lock held); HKEY_CURRENT_USER is always open with full access.
std::optional<OpenKey> resolve(Registry& r, HKEY key) {
  if (key == HKEY_CURRENT_USER) return OpenKey{current_user(), u"", KEY_ALL_ACCESS};
  auto it = r.handles.find(key);
  if (it == r.handles.end()) return std::nullopt;
  return it->second;
}

HKEY open_handle(Registry& r, OpenKey key) {
  auto handle = reinterpret_cast<HKEY>(r.next);
  r.next += 4;
  r.handles.emplace(handle, std::move(key));
  return handle;
}

// The key of an open handle with the access asked for (lock held).
LSTATUS key_for(Registry& r, HKEY handle, REGSAM needed, RegKey*& out) {
  auto key = resolve(r, handle);
  if (!key) return static_cast<LSTATUS>(ERROR_INVALID_HANDLE);
  if ((key->access & needed) != needed) return static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
  Hive& h = hive(r, key->user);
  auto it = h.find(key->path);
  // Keys are never deleted while a handle to them is open.
  if (it == h.end()) crash("registry: an open handle names a key that does not exist");
  out = &it->second;
  return static_cast<LSTATUS>(ERROR_SUCCESS);
}

std::u16string value_name(LPCWSTR name) { return name ? fold(name) : std::u16string(); }

LSTATUS injected() { return static_cast<LSTATUS>(GetLastError()); }

std::string name_arg(LPCWSTR name) { return name ? utf8::from_utf16_lossy(name) : "NULL"; }

}  // namespace

std::optional<RegistryValue> registry_value(std::string_view key, std::string_view name) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  Hive& h = hive(r, current_user());
  const std::u16string path = join(u"", utf8::to_utf16(key).c_str());
  auto k = h.find(path);
  if (k == h.end()) return std::nullopt;
  auto v = k->second.values.find(fold(utf8::to_utf16(name)));
  if (v == k->second.values.end()) return std::nullopt;
  return v->second.data;
}

void clear_registry() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.hives.clear();
  r.handles.clear();
}

}  // namespace quorbin::os::sim

namespace quorbin::os {

// Keys have no class and no security of their own here.
LSTATUS RegCreateKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD Reserved, LPWSTR /*lpClass*/, DWORD dwOptions,
                        REGSAM samDesired, const SECURITY_ATTRIBUTES* /*lpSecurityAttributes*/, PHKEY phkResult,
                        LPDWORD lpdwDisposition) {
  if (sim::enter("RegCreateKeyExW", fmt::format("{}, {}, {:#x}, {:#x}", sim::arg(hKey),
                                                sim::name_arg(lpSubKey), dwOptions,
                                                samDesired)))
    return sim::injected();
  if (Reserved != 0 || phkResult == nullptr) return static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);
  auto& r = sim::registry();
  std::lock_guard lock(r.mutex);
  auto parent = sim::resolve(r, hKey);
  if (!parent) return static_cast<LSTATUS>(ERROR_INVALID_HANDLE);
  sim::Hive& hive = sim::hive(r, parent->user);
  if (!hive.contains(parent->path)) return static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND);
  const std::u16string path = sim::join(parent->path, lpSubKey);
  const bool exists = hive.contains(path);
  if (!exists) {
    if (!(parent->access & KEY_CREATE_SUB_KEY)) return static_cast<LSTATUS>(ERROR_ACCESS_DENIED);
    // Every missing key along the path comes into being.
    for (std::size_t at = path.find(u'\\'); at != std::u16string::npos; at = path.find(u'\\', at + 1))
      hive.try_emplace(path.substr(0, at));
    hive.try_emplace(path);
  }
  *phkResult = sim::open_handle(r, sim::OpenKey{parent->user, path, samDesired});
  if (lpdwDisposition) *lpdwDisposition = exists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
  return static_cast<LSTATUS>(ERROR_SUCCESS);
}

LSTATUS RegOpenKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult) {
  if (sim::enter("RegOpenKeyExW", fmt::format("{}, {}, {:#x}, {:#x}", sim::arg(hKey),
                                              sim::name_arg(lpSubKey), ulOptions,
                                              samDesired)))
    return sim::injected();
  if (phkResult == nullptr) return static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);
  auto& r = sim::registry();
  std::lock_guard lock(r.mutex);
  auto parent = sim::resolve(r, hKey);
  if (!parent) return static_cast<LSTATUS>(ERROR_INVALID_HANDLE);
  const std::u16string path = sim::join(parent->path, lpSubKey);
  if (!sim::hive(r, parent->user).contains(path)) return static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND);
  *phkResult = sim::open_handle(r, sim::OpenKey{parent->user, path, samDesired});
  return static_cast<LSTATUS>(ERROR_SUCCESS);
}

LSTATUS RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData,
                       DWORD cbData) {
  if (sim::enter("RegSetValueExW", fmt::format("{}, {}, {}, {}", sim::arg(hKey),
                                               sim::name_arg(lpValueName), dwType,
                                               cbData)))
    return sim::injected();
  if (Reserved != 0 || (lpData == nullptr && cbData != 0)) return static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);
  auto& r = sim::registry();
  std::lock_guard lock(r.mutex);
  sim::RegKey* key = nullptr;
  if (LSTATUS status = sim::key_for(r, hKey, KEY_SET_VALUE, key); status != ERROR_SUCCESS) return status;
  const std::u16string name = lpValueName ? std::u16string(lpValueName) : std::u16string();
  auto [it, added] = key->values.try_emplace(sim::fold(name), sim::Value{name, {}});
  it->second.data = sim::RegistryValue{dwType, std::vector<BYTE>(lpData, lpData + cbData)};
  return static_cast<LSTATUS>(ERROR_SUCCESS);
}

LSTATUS RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                         LPDWORD lpcbData) {
  if (sim::enter("RegQueryValueExW", fmt::format("{}, {}, {}, {}", sim::arg(hKey),
                                                 sim::name_arg(lpValueName),
                                                 sim::arg(lpData), lpcbData ? *lpcbData : 0)))
    return sim::injected();
  if (lpReserved != nullptr || (lpData != nullptr && lpcbData == nullptr))
    return static_cast<LSTATUS>(ERROR_INVALID_PARAMETER);
  auto& r = sim::registry();
  std::lock_guard lock(r.mutex);
  sim::RegKey* key = nullptr;
  if (LSTATUS status = sim::key_for(r, hKey, KEY_QUERY_VALUE, key); status != ERROR_SUCCESS) return status;
  auto it = key->values.find(sim::value_name(lpValueName));
  if (it == key->values.end()) return static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND);
  const sim::RegistryValue& value = it->second.data;
  if (lpType) *lpType = value.type;
  if (lpcbData == nullptr) return static_cast<LSTATUS>(ERROR_SUCCESS);
  const auto size = static_cast<DWORD>(value.bytes.size());
  const bool fits = *lpcbData >= size;
  *lpcbData = size;
  if (lpData == nullptr) return static_cast<LSTATUS>(ERROR_SUCCESS);
  if (!fits) return static_cast<LSTATUS>(ERROR_MORE_DATA);
  std::copy(value.bytes.begin(), value.bytes.end(), lpData);
  return static_cast<LSTATUS>(ERROR_SUCCESS);
}

LSTATUS RegDeleteValueW(HKEY hKey, LPCWSTR lpValueName) {
  if (sim::enter("RegDeleteValueW", fmt::format("{}, {}", sim::arg(hKey),
                                                sim::name_arg(lpValueName))))
    return sim::injected();
  auto& r = sim::registry();
  std::lock_guard lock(r.mutex);
  sim::RegKey* key = nullptr;
  if (LSTATUS status = sim::key_for(r, hKey, KEY_SET_VALUE, key); status != ERROR_SUCCESS) return status;
  if (key->values.erase(sim::value_name(lpValueName)) == 0) return static_cast<LSTATUS>(ERROR_FILE_NOT_FOUND);
  return static_cast<LSTATUS>(ERROR_SUCCESS);
}

LSTATUS RegCloseKey(HKEY hKey) {
  if (sim::enter("RegCloseKey", sim::arg(hKey))) return sim::injected();
  if (hKey == HKEY_CURRENT_USER) return static_cast<LSTATUS>(ERROR_SUCCESS);
  auto& r = sim::registry();
  std::lock_guard lock(r.mutex);
  if (r.handles.erase(hKey) == 0) return static_cast<LSTATUS>(ERROR_INVALID_HANDLE);
  return static_cast<LSTATUS>(ERROR_SUCCESS);
}

}  // namespace quorbin::os
