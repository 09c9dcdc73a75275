#include "shortcuts.hpp"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "util/json_writer.hpp"
#include "util/utf8.hpp"

namespace quorbin {
namespace {

std::optional<std::uint32_t> modifier_bit(std::string_view token) {
  if (token == "Ctrl" || token == "Control") return MOD_CONTROL;
  if (token == "Alt") return MOD_ALT;
  if (token == "Shift") return MOD_SHIFT;
  if (token == "Meta" || token == "Super" || token == "Win") return MOD_META;
  return std::nullopt;
}

std::uint8_t single_character_key(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(5 + (c - '0'));
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint8_t>(19 + (c - 'A'));
  switch (c) {
    case '`': return 0;
    case '\\': return 1;
    case '[': return 2;
    case ']': return 3;
    case ',': return 4;
    case '=': return 15;
    case '-': return 45;
    case '.': return 46;
    case '\'': return 47;
    case ';': return 48;
    case '/': return 49;
    default: return KEY_NONE;
  }
}

std::uint8_t word_key(std::string_view word) {
  static constexpr std::pair<std::string_view, std::uint8_t> kWords[] = {
      {"Backspace", 52}, {"Enter", 57},     {"Return", 57},     {"Space", 62},   {"Tab", 63},
      {"Delete", 72},    {"Del", 72},       {"ArrowDown", 79},  {"ArrowLeft", 80},
      {"ArrowRight", 81}, {"ArrowUp", 82},  {"Escape", 114},
  };
  for (const auto& [name, code] : kWords) {
    if (word == name) return code;
  }
  // F1 to F12 are 160 to 171.
  if (word.size() >= 2 && word.size() <= 3 && word[0] == 'F') {
    int number = 0;
    for (char c : word.substr(1)) {
      if (c < '0' || c > '9') return KEY_NONE;
      number = number * 10 + (c - '0');
    }
    if (word[1] != '0' && number >= 1 && number <= 12) return static_cast<std::uint8_t>(159 + number);
  }
  return KEY_NONE;
}

}  // namespace

ParsedAccelerator parse_accelerator(std::string_view text) {
  ParsedAccelerator parsed;
  std::size_t start = 0;
  while (true) {
    std::size_t plus = text.find('+', start);
    std::string_view token = utf8::trim(text.substr(start, plus == std::string_view::npos ? plus : plus - start));
    if (auto bit = modifier_bit(token)) {
      parsed.modifiers |= *bit;
    } else {
      parsed.key = token.size() == 1 ? single_character_key(token[0]) : word_key(token);
    }
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  return parsed;
}

HotKey make_hotkey(const ParsedAccelerator& parsed) {
  std::uint32_t modifiers = parsed.modifiers;
  if (modifiers & MOD_META) modifiers = (modifiers & ~MOD_META) | MOD_SUPER;
  return HotKey{modifiers, parsed.key, (modifiers << 16) | parsed.key};
}

Result<void> emit_shortcuts_changed(host::EventSink& app, const ShortcutMap& map) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [id, combo] : map) object[id] = combo;
  return app.emit("quorbin-shortcuts-changed", json::write_compact(object));
}

}  // namespace quorbin
