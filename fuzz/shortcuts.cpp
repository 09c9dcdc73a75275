// Shortcut texts: reading never fails and gives only the known modifier bits; every key it reads
// is one the global-shortcut plugin can register; a modifier word added at the end adds its bit
// and keeps the key, a key added at the end becomes the key; and the registered form has Meta as
// Super and its id made of both.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.hpp"
#include "host/hotkey.hpp"
#include "shortcuts.hpp"

using quorbin::fuzz::check;
namespace host = quorbin::host;
using quorbin::ParsedAccelerator;
using quorbin::parse_accelerator;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  ParsedAccelerator parsed = parse_accelerator(text);
  constexpr std::uint32_t kModifiers = host::MOD_ALT | host::MOD_CONTROL | host::MOD_META | host::MOD_SHIFT;
  check((parsed.modifiers & ~kModifiers) == 0, "only modifier words give modifier bits");

  host::HotKey hotkey = quorbin::make_hotkey(parsed);
  check((hotkey.modifiers & host::MOD_META) == 0 && ((parsed.modifiers & host::MOD_META) != 0) ==
                                                        ((hotkey.modifiers & host::MOD_SUPER) != 0),
        "Meta is registered as Super");
  check(hotkey.key == parsed.key && hotkey.id == ((hotkey.modifiers << 16) | hotkey.key), "the id is made of both");
  check(parsed.key == host::KEY_NONE || host::to_win32(hotkey).has_value(), "every key read can be registered");

  ParsedAccelerator shifted = parse_accelerator(text + "+Shift");
  check(shifted == ParsedAccelerator{parsed.modifiers | host::MOD_SHIFT, parsed.key}, "an added modifier keeps the key");
  ParsedAccelerator keyed = parse_accelerator(text + "+ F5");
  check(keyed == ParsedAccelerator{parsed.modifiers, parse_accelerator("F5").key}, "the last key decides");
  return 0;
}
