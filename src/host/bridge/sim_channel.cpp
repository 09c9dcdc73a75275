#include "host/bridge/sim_channel.hpp"

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "host/bridge/sim_frames.hpp"
#include "os/sim/journal.hpp"
#include "os/win32/clipboard.hpp"
#include "util/base64.hpp"
#include "util/clock.hpp"
#include "util/json_reader.hpp"
#include "util/utf8.hpp"

namespace quorbin::host::bridge {

using json = nlohmann::json;
namespace sim = os::sim;

namespace {

json handle_json(os::HWND hwnd) {
  if (!hwnd) return nullptr;
  return reinterpret_cast<std::uintptr_t>(hwnd);
}

os::HWND to_hwnd(const json& value) { return reinterpret_cast<os::HWND>(value.get<std::uintptr_t>()); }

json rect_json(const os::RECT& r) { return json::array({r.left, r.top, r.right, r.bottom}); }

os::RECT to_rect(const json& value) {
  return os::RECT{value.at(0).get<os::LONG>(), value.at(1).get<os::LONG>(), value.at(2).get<os::LONG>(),
                  value.at(3).get<os::LONG>()};
}

struct NamedFormat {
  std::string_view name;
  os::UINT format;
};
constexpr NamedFormat kStandardFormats[] = {
    {"CF_UNICODETEXT", os::CF_UNICODETEXT}, {"CF_DIB", os::CF_DIB}, {"CF_BITMAP", os::CF_BITMAP},
    {"CF_HDROP", os::CF_HDROP}, {"CF_TEXT", os::CF_TEXT},
};

std::optional<os::UINT> standard_format(std::string_view name) {
  auto it = std::ranges::find(kStandardFormats, name, &NamedFormat::name);
  if (it == std::end(kStandardFormats)) return std::nullopt;
  return it->format;
}

// A format's value and the bytes of the message it came in, which {"bytes": [offset, length]}
// names; a text frame has none.
struct FormatValue {
  const json& value;
  std::string_view message_bytes;

  FormatValue at(std::string_view key) const { return {value.at(key), message_bytes}; }
};

// A format's bytes: a text as its UTF-8 bytes, {"base64": …}, or {"bytes": …}.
std::vector<os::BYTE> value_bytes(const FormatValue& format) {
  const json& value = format.value;
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    return {text.begin(), text.end()};
  }
  if (value.contains("text")) return value_bytes(format.at("text"));
  if (value.contains("bytes")) {
    auto range = bytes_at(value, format.message_bytes);
    if (!range) throw std::invalid_argument(range.error().message);
    // With room for the NUL that a text's units may lack: megabytes are copied once, not again
    // as it is added.
    std::vector<os::BYTE> bytes;
    bytes.reserve(range->size() + 2);
    bytes.assign(range->begin(), range->end());
    return bytes;
  }
  auto decoded = base64::decode(value.at("base64").get<std::string>());
  if (!decoded) throw std::invalid_argument(decoded.error().message);
  return *decoded;
}

std::string value_text(const FormatValue& format) {
  auto bytes = value_bytes(format);
  return {bytes.begin(), bytes.end()};
}

// CF_UNICODETEXT: a text as UTF-8, or {"base64": …} or {"bytes": …} as the UTF-16LE units
// themselves, which can hold what UTF-8 cannot (a lone surrogate); the terminating NUL is added
// when missing.
sim::ClipData unicode_text_of(const FormatValue& format) {
  const json& value = format.value;
  // The text as it stands in the request, copied no more than its conversion needs: it may be
  // megabytes.
  if (value.is_string()) return sim::clip::text(value.get_ref<const std::string&>());
  if (!value.contains("base64") && !value.contains("bytes")) return sim::clip::text(value_text(format));
  auto units = value_bytes(format);
  if (units.size() % 2 != 0) throw std::invalid_argument("CF_UNICODETEXT's bytes are not whole UTF-16 units");
  if (units.size() < 2 || units[units.size() - 1] != 0 || units[units.size() - 2] != 0) units.insert(units.end(), {0, 0});
  return sim::ClipData{os::CF_UNICODETEXT, {}, std::move(units), false};
}

sim::ClipData clip_of(const std::string& name, const FormatValue& format) {
  const json& value = format.value;
  sim::ClipData data;
  if (name == "CF_UNICODETEXT") data = unicode_text_of(format);
  else if (name == "HTML Format") data = sim::clip::html(value_text(format));
  else if (name == "Rich Text Format") data = sim::clip::rtf(value_text(format));
  else if (name == "CF_DIB") data = sim::clip::dib(value_bytes(format));
  else if (name == "CF_BITMAP") data = sim::clip::bitmap(value_bytes(format));
  else if (name == "CF_HDROP") data = sim::clip::files(value.is_array() ? value.get<std::vector<std::string>>()
                                                                         : value.at("paths").get<std::vector<std::string>>());
  else if (standard_format(name)) data = sim::ClipData{*standard_format(name), {}, value_bytes(format), false};
  else data = sim::clip::registered(std::u16string(name.begin(), name.end()), value_bytes(format));
  if (value.is_object() && value.value("delayed", false)) data = sim::clip::delayed(std::move(data));
  return data;
}

json region_json(const std::optional<std::vector<os::RECT>>& rects) {
  if (!rects) return nullptr;
  json all = json::array();
  for (const auto& r : *rects) all.push_back(rect_json(r));
  return all;
}

json window_json(const sim::WindowInfo& w, const std::map<os::HWND, std::string>& labels,
                 const std::optional<std::vector<os::RECT>>& region) {
  auto label = labels.find(w.hwnd);
  return json{{"hwnd", handle_json(w.hwnd)}, {"pid", w.pid},        {"thread", w.thread},
              {"class", w.class_name},       {"title", w.title},    {"visible", w.visible},
              {"rect", rect_json(w.rect)},   {"style", w.style},    {"ex_style", w.ex_style},
              {"label", label == labels.end() ? json(nullptr) : json(label->second)},
              {"region", region_json(region)}};
}

json app_json(const sim::App& app) { return json{{"pid", app.pid}, {"thread", app.thread}, {"hwnd", handle_json(app.hwnd)}}; }

json monitor_json(const sim::MonitorSpec& m) {
  return json{{"rect", rect_json(m.rect)}, {"work", rect_json(m.work)}, {"scale", m.scale}};
}

json menu_items_json(const std::vector<sim::MenuItemInfo>& items) {
  json all = json::array();
  for (const auto& item : items)
    all.push_back({{"id", item.id}, {"text", item.text}, {"separator", item.separator},
                   {"grayed", item.grayed}, {"checked", item.checked}});
  return all;
}

json optional_json(const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); }

json waiting_json(const sim::MenuRequest& menu) {
  return {{"kind", "menu"}, {"owner", handle_json(menu.owner)}, {"at", {menu.at.x, menu.at.y}},
          {"items", menu_items_json(menu.items)}};
}

json waiting_json(const sim::FileDialogRequest& dialog) {
  json filters = json::array();
  for (const auto& filter : dialog.filters) filters.push_back({{"name", filter.name}, {"pattern", filter.pattern}});
  return {{"kind", dialog.kind == sim::FileDialogKind::Open ? "open_dialog" : "save_dialog"},
          {"owner", handle_json(dialog.owner)}, {"title", optional_json(dialog.title)},
          {"filters", std::move(filters)}, {"initial_file", dialog.initial_file},
          {"initial_dir", optional_json(dialog.initial_dir)}};
}

json waiting_json(const sim::MessageBoxRequest& box) {
  return {{"kind", "message_box"}, {"owner", handle_json(box.owner)}, {"text", box.text},
          {"caption", optional_json(box.caption)}, {"type", box.type}};
}

// A reply's value that its op wrote as JSON text itself; one of megabytes reserves the room for
// the reply's opening and closing around it.
struct WrittenJson {
  static constexpr std::string_view kOpening = R"({"ok":true,"value":)";
  std::string text;
};
// A binary reply's value, with the bytes that its {"bytes": [offset, length]} values name, in
// their order.
struct WithBytes {
  json value;
  std::vector<std::vector<os::BYTE>> parts;
};
using Value = std::variant<json, WrittenJson, WithBytes>;

constexpr std::string_view kScreenEventPrefix = R"({"event":"screen","value":)";

// The longest pause between two keys of one "type": a second, more than any key repeat.
constexpr int kMaxKeyPauseMs = 1000;

}  // namespace

// The operations, each reading its request's fields and answering the reply's value.
struct SimOps {
  SimChannel& channel;
  const json& request;
  const SimConnection& from;
  // The bytes beside a binary request; none for a text frame. A binary request's reply is binary.
  std::optional<std::string_view> message_bytes{};

  sim::Desktop& desktop() const { return channel.desktop_; }

  sim::App app() const {
    const auto name = request.at("app").get<std::string>();
    std::lock_guard lock(channel.mutex_);
    auto it = channel.apps_.find(name);
    if (it == channel.apps_.end()) throw std::invalid_argument("no application " + name);
    return it->second;
  }

  std::map<os::HWND, std::string> labels() const {
    std::map<os::HWND, std::string> labels;
    for (const auto& window : channel.app_.windows())
      if (auto hwnd = window.hwnd()) labels.emplace(*hwnd, window.label());
    return labels;
  }

  json windows() const {
    const auto labels = this->labels();
    json all = json::array();
    for (const auto& w : desktop().windows()) all.push_back(window_json(w, labels, desktop().window_region_rects(w.hwnd)));
    return all;
  }

  json page_of(const json& label) const {
    if (!label.is_string()) return nullptr;
    auto window = channel.app_.get_window(label.get<std::string>());
    auto url = window ? window->url() : fail("no window");
    if (!url) return nullptr;
    return "/w/" + label.get<std::string>() + "/" + *url;
  }

  json screen() const {
    // The applications before the windows: an application is listed once its window has been
    // shown, so a screen that lists one also shows its window, though the two are read apart.
    json apps = json::array();
    for (const auto& [name, app] : added_apps())
      // One closing meanwhile is left out, as its window is.
      if (auto pastes = desktop().paste_count(app))
        apps.push_back({{"app", name}, {"hwnd", handle_json(app.hwnd)}, {"pastes", *pastes}});
    const auto labels = this->labels();
    json windows = json::array();
    for (const auto& w : desktop().windows()) {
      if (w.message_only) continue;
      json entry = window_json(w, labels, desktop().window_region_rects(w.hwnd));
      entry["page"] = page_of(entry["label"]);
      windows.push_back(std::move(entry));
    }
    json monitors = json::array();
    for (const auto& m : desktop().monitors()) monitors.push_back(monitor_json(m));
    json tray = json::array();
    for (const auto& icon : desktop().tray_icons())
      tray.push_back({{"hwnd", handle_json(icon.hwnd)}, {"id", icon.id}, {"tip", icon.tip}});
    json hotkeys = json::array();
    for (const auto& key : desktop().hotkeys()) hotkeys.push_back({{"modifiers", key.modifiers}, {"vk", key.vk}});
    auto waiting = desktop().waiting_request();
    return {{"monitors", std::move(monitors)},
            {"windows", std::move(windows)},
            {"foreground", handle_json(desktop().foreground())},
            {"tray", std::move(tray)},
            {"hotkeys", std::move(hotkeys)},
            {"apps", std::move(apps)},
            {"waiting", waiting ? std::visit([](const auto& r) { return waiting_json(r); }, *waiting) : json(nullptr)}};
  }

  std::map<std::string, sim::App, std::less<>> added_apps() const {
    std::lock_guard lock(channel.mutex_);
    return channel.apps_;
  }

  json wait_for_user() const {
    channel.hold_waiting_mode(from.id, request.at("on").get<bool>());
    return nullptr;
  }

  json watch(const SimConnection& from) const {
    json now = screen();
    channel.watch_.add(from.id, now.dump(), [send = from.send](const std::string& snapshot) {
      send(std::string(kScreenEventPrefix) + snapshot + "}");
    });
    return now;
  }

  json add_app() const {
    sim::AppOptions options;
    options.image_name = request.value("image", options.image_name);
    options.title = request.value("title", options.title);
    if (request.contains("rect")) options.rect = to_rect(request.at("rect"));
    if (request.contains("paste_formats")) {
      options.paste_formats.clear();
      for (const auto& name : request.at("paste_formats")) {
        auto format = standard_format(name.get<std::string>());
        if (!format) throw std::invalid_argument("no standard format " + name.get<std::string>());
        options.paste_formats.push_back(*format);
      }
    }
    auto added = desktop().add_application(options);
    std::lock_guard lock(channel.mutex_);
    channel.apps_.insert_or_assign(options.image_name, added);
    return app_json(added);
  }

  json apps() const {
    json all = json::array();
    for (const auto& [name, app] : added_apps()) {
      json entry = app_json(app);
      entry["app"] = name;
      all.push_back(std::move(entry));
    }
    return all;
  }

  json close_app() const {
    auto closing = app();
    desktop().close_application(closing);
    std::lock_guard lock(channel.mutex_);
    channel.apps_.erase(request.at("app").get<std::string>());
    return nullptr;
  }

  json copy() const {
    std::vector<sim::ClipData> formats;
    for (const auto& [name, value] : request.at("formats").items())
      formats.push_back(clip_of(name, FormatValue{value, message_bytes.value_or(std::string_view())}));
    return desktop().copy(app(), formats);
  }

  json focus() const { return request.contains("app") ? desktop().focus(app()) : desktop().focus(to_hwnd(request.at("hwnd"))); }

  // A {"pause_ms"} element is the user's pace between two keys, such as a held key's repeat.
  json type() const {
    if (request.contains("text")) return desktop().type_text(request.at("text").get<std::string>());
    std::vector<sim::Key> keys;
    for (const auto& key : request.at("keys")) {
      if (!key.contains("pause_ms")) {
        keys.push_back({key.at("vk").get<int>(), key.value("up", false)});
        continue;
      }
      const int pause = key.at("pause_ms").get<int>();
      if (pause < 0 || pause > kMaxKeyPauseMs) throw std::invalid_argument("pause_ms out of range");
      desktop().type(keys);
      keys.clear();
      util::clock().sleep_for(std::chrono::milliseconds(pause));
    }
    desktop().type(keys);
    return true;
  }

  json press() const {
    std::vector<sim::Key> keys;
    const auto vks = request.at("vks").get<std::vector<int>>();
    for (int vk : vks) keys.push_back({vk, false});
    for (auto vk = vks.rbegin(); vk != vks.rend(); ++vk) keys.push_back({*vk, true});
    desktop().type(keys);
    return nullptr;
  }

  json press_hotkey() const {
    return desktop().press_hotkey(request.at("modifiers").get<os::UINT>(), request.at("vk").get<os::UINT>());
  }

  json monitors() const {
    std::lock_guard lock(channel.mutex_);
    if (request.contains("monitors")) {
      std::vector<sim::MonitorSpec> specs;
      for (const auto& m : request.at("monitors"))
        specs.push_back({to_rect(m.at("rect")), to_rect(m.at("work")), m.value("scale", 1.0)});
      desktop().set_monitors(specs);
      channel.monitors_ = std::move(specs);
    }
    json all = json::array();
    for (const auto& m : channel.monitors_) all.push_back(monitor_json(m));
    return all;
  }

  // "left" unless the request names another; a name that is neither fails the request.
  sim::MouseButton button() const {
    auto name = request.value("button", std::string("left"));
    if (name == "left") return sim::MouseButton::Left;
    if (name == "right") return sim::MouseButton::Right;
    throw std::invalid_argument("no mouse button " + name);
  }

  json click_tray() const { return desktop().click_tray(request.at("id").get<os::UINT>(), button()); }

  json tray_icons() const {
    json all = json::array();
    for (const auto& icon : desktop().tray_icons())
      all.push_back({{"hwnd", handle_json(icon.hwnd)}, {"id", icon.id}, {"tip", icon.tip}, {"version", icon.version}});
    return all;
  }

  json choose_menu_item() const {
    if (request.contains("text")) desktop().choose_menu_item(request.at("text").get<std::string>());
    else desktop().choose_menu_item(request.at("id").get<os::UINT_PTR>());
    return nullptr;
  }

  json menus() const {
    json all = json::array();
    for (const auto& menu : desktop().menu_requests())
      all.push_back({{"owner", handle_json(menu.owner)}, {"items", menu_items_json(menu.items)}, {"chosen", menu.chosen}});
    return all;
  }

  std::optional<std::string> dialog_path() const {
    const auto& path = request.at("path");
    if (path.is_null()) return std::nullopt;
    return path.get<std::string>();
  }

  Value pastes() const {
    auto read = desktop().pastes(app(), request.value("from", std::size_t{0}));
    if (message_bytes) return pastes_with_bytes(std::move(read));
    return written_pastes(read);
  }

  // Each paste's bytes beside the reply, as they were read.
  static WithBytes pastes_with_bytes(std::vector<sim::Paste> read) {
    WithBytes all{json::array(), {}};
    std::size_t offset = 0;
    for (auto& paste : read) {
      all.value.push_back({{"opened", paste.opened}, {"format", paste.format}, {"bytes", {offset, paste.bytes.size()}}});
      offset += paste.bytes.size();
      all.parts.push_back(std::move(paste.bytes));
    }
    return all;
  }

  // Written out here rather than by the library: a paste's base64 is megabytes, which its writer
  // would copy and escape a character at a time, though base64 needs no escaping.
  static WrittenJson written_pastes(const std::vector<sim::Paste>& read) {
    // Sized once, the reply's opening and closing included.
    std::size_t size = WrittenJson::kOpening.size() + 64;
    for (const auto& paste : read) size += paste.bytes.size() / 3 * 4 + 64;
    WrittenJson all;
    all.text.reserve(size);
    all.text += '[';
    for (std::size_t i = 0; i < read.size(); ++i) {
      fmt::format_to(std::back_inserter(all.text), R"({}{{"opened":{},"format":{},"base64":")", i ? "," : "", read[i].opened,
                     read[i].format);
      base64::encode_into(all.text, read[i].bytes);
      all.text += R"("})";
    }
    all.text += ']';
    return all;
  }

  json typed_text() const {
    auto text = desktop().typed_text(app());
    return utf8::from_utf16_lossy(text);
  }

  json journal() const {
    auto entries = request.contains("call") ? sim::journal_of(request.at("call").get<std::string>()) : sim::journal();
    json all = json::array();
    for (const auto& entry : entries) {
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(entry.at.time_since_epoch()).count();
      all.push_back({{"call", entry.call}, {"args", entry.args}, {"at_ms", ms}});
    }
    return all;
  }

  json reset() const {
    desktop().reset();
    std::lock_guard lock(channel.mutex_);
    channel.apps_.clear();
    channel.monitors_.clear();
    channel.wait_holders_.clear();
    return nullptr;
  }
};

namespace {

using Op = std::function<Value(const SimOps&)>;

// How long "idle" waits for a program that is still busy; a test sees false and fails.
constexpr std::chrono::milliseconds kIdleLimit{10'000};

json done(auto&& action) {
  action();
  return nullptr;
}

const std::map<std::string, Op, std::less<>>& operations() {
  static const std::map<std::string, Op, std::less<>> ops{
      {"windows", &SimOps::windows},
      {"foreground", [](const SimOps& o) { return handle_json(o.desktop().foreground()); }},
      {"add_app", &SimOps::add_app},
      {"apps", &SimOps::apps},
      {"close_app", &SimOps::close_app},
      {"copy", &SimOps::copy},
      {"focus", &SimOps::focus},
      {"type", &SimOps::type},
      {"press", &SimOps::press},
      {"press_hotkey", &SimOps::press_hotkey},
      {"set_cursor", [](const SimOps& o) {
         return done([&] { o.desktop().set_cursor({o.request.at("x").get<os::LONG>(), o.request.at("y").get<os::LONG>()}); });
       }},
      {"mouse_down", [](const SimOps& o) { return done([&] { o.desktop().mouse_down(o.button()); }); }},
      {"mouse_up", [](const SimOps& o) { return done([&] { o.desktop().mouse_up(o.button()); }); }},
      {"set_caret", [](const SimOps& o) { return done([&] { o.desktop().set_caret(o.app(), to_rect(o.request.at("rect"))); }); }},
      {"clear_caret", [](const SimOps& o) { return done([&] { o.desktop().clear_caret(o.app()); }); }},
      {"monitors", &SimOps::monitors},
      {"click_tray", &SimOps::click_tray},
      {"tray_icons", &SimOps::tray_icons},
      {"choose_menu_item", &SimOps::choose_menu_item},
      {"dismiss_menu", [](const SimOps& o) { return done([&] { o.desktop().dismiss_menu(); }); }},
      {"menus", &SimOps::menus},
      {"answer_open_dialog", [](const SimOps& o) { return done([&] { o.desktop().answer_open_dialog(o.dialog_path()); }); }},
      {"answer_save_dialog", [](const SimOps& o) { return done([&] { o.desktop().answer_save_dialog(o.dialog_path()); }); }},
      {"answer_message_box", [](const SimOps& o) {
         return done([&] { o.desktop().answer_message_box(o.request.at("button").get<int>()); });
       }},
      {"pastes", &SimOps::pastes},
      {"typed_text", &SimOps::typed_text},
      {"journal", &SimOps::journal},
      {"clear_journal", [](const SimOps&) { return done([] { sim::clear_journal(); }); }},
      {"reset", &SimOps::reset},
      {"screen", &SimOps::screen},
      {"watch", [](const SimOps& o) { return o.watch(o.from); }},
      {"wait_for_user", &SimOps::wait_for_user},
      {"idle", [](const SimOps& o) { return o.desktop().wait_until_program_idle(kIdleLimit); }},
  };
  return ops;
}

const json* id_of(const json& request) { return request.is_object() && request.contains("id") ? &request.at("id") : nullptr; }

std::string written(json reply, const json& request) {
  if (const json* id = id_of(request)) reply["id"] = *id;
  return reply.dump();
}

std::string failure(std::string error, const json& request) { return written(json{{"ok", false}, {"error", std::move(error)}}, request); }

// A reply's JSON text (a binary reply's head) and the bytes beside it in a binary reply.
struct Reply {
  explicit Reply(std::string text, std::vector<std::vector<os::BYTE>> parts = {}) : text(std::move(text)), parts(std::move(parts)) {}
  std::string text;
  std::vector<std::vector<os::BYTE>> parts;
};

Reply success(Value value, const json& request) {
  if (auto* binary = std::get_if<WithBytes>(&value))
    return Reply(written(json{{"ok", true}, {"value", std::move(binary->value)}}, request), std::move(binary->parts));
  auto* text = std::get_if<WrittenJson>(&value);
  if (!text) return Reply(written(json{{"ok", true}, {"value", std::move(std::get<json>(value))}}, request));
  // In the value's own text, which has the room: a copy would be megabytes of fresh memory.
  std::string reply = std::move(text->text);
  reply.insert(0, WrittenJson::kOpening);
  if (const json* id = id_of(request)) reply += R"(,"id":)" + id->dump();
  reply += '}';
  return Reply(std::move(reply));
}

Reply reply_to(const json& request, const SimOps& ops) {
  if (!request.is_object() || !request.contains("op") || !request.at("op").is_string())
    return Reply(failure("the request names no op", request));
  const auto& name = request.at("op").get_ref<const std::string&>();
  auto op = operations().find(name);
  if (op == operations().end()) return Reply(failure("unknown op " + name, request));
  Value value;
  try {
    value = op->second(ops);
  } catch (const std::exception& e) {
    return Reply(failure(fmt::format("{}: {}", name, e.what()), request));
  }
  return success(std::move(value), request);
}

// A binary reply: its head, then the bytes its value names, copied once however many there are.
std::string binary_message(const Reply& reply) {
  const std::vector<std::span<const std::uint8_t>> parts(reply.parts.begin(), reply.parts.end());
  return sim_message(reply.text, parts);
}

std::string not_json() { return json{{"ok", false}, {"error", "the request is not JSON"}}.dump(); }

}  // namespace

SimChannel::SimChannel(App app)
    : app_(std::move(app)), watch_([this] {
        static const json no_request;
        static const SimConnection nobody;
        return SimOps{*this, no_request, nobody}.screen().dump();
      }) {}

std::string SimChannel::handle(std::string_view text, const SimConnection& from) {
  // The strict reader rather than the library's parser: a copy's text may be megabytes, which it
  // reads in runs rather than a character at a time.
  auto read = quorbin::json::read<json>(text);
  if (!read) return not_json();
  return reply_to(*read, SimOps{*this, *read, from}).text;
}

std::string SimChannel::handle_binary(std::string_view message, const SimConnection& from) {
  auto parts = read_sim_message(message);
  if (!parts) return binary_message(Reply(json{{"ok", false}, {"error", parts.error().message}}.dump()));
  auto read = quorbin::json::read<json>(parts->head);
  if (!read) return binary_message(Reply(not_json()));
  return binary_message(reply_to(*read, SimOps{*this, *read, from, parts->bytes}));
}

void SimChannel::ended(const SimConnection& from) {
  watch_.remove(from.id);
  hold_waiting_mode(from.id, false);
}

void SimChannel::hold_waiting_mode(std::uint64_t connection, bool on) {
  bool any = false;
  {
    std::lock_guard lock(mutex_);
    if (on) wait_holders_.insert(connection);
    else wait_holders_.erase(connection);
    any = !wait_holders_.empty();
  }
  desktop_.set_wait_for_user(any);
}

}  // namespace quorbin::host::bridge
