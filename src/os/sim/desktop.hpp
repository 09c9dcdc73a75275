#pragma once
// The control API of the simulated desktop: what a user and the other programs on the machine do,
// for tests and for the bridge's /sim channel. Every operation acts on the one desktop that the
// seam's calls see, from any thread, and holds no lock while it waits.
//
// Operations:
//   Applications   add_application, close_application: another program (its own process, a
//                  visible top-level window, its own thread pumping messages with a scripted
//                  window procedure). It pastes on Ctrl+V the way an editor does (open the
//                  clipboard with its window, take the first of its paste formats that is there,
//                  close) and records what it read; it types the characters it is sent.
//   Clipboard      copy (the application puts formats on the clipboard, some of them for delayed
//                  rendering, which it then renders on request and before it closes),
//                  hold_clipboard / release_clipboard (it keeps the clipboard open meanwhile).
//   User input     focus (a click: the window comes to the foreground whatever the foreground
//                  lock says), type (keys one by one; each returns once the thread that got it
//                  has handled it, so Ctrl stays down while an application reads the clipboard
//                  on V), type_text, press (a chord), press_hotkey, set_cursor, set_caret,
//                  mouse_down / mouse_up (a button; the key state holds it, and the window with
//                  the mouse capture gets the button's and the cursor's messages, each returning
//                  once that window's thread has handled it; so a caption drag follows the
//                  cursor until the left button goes up, as Windows' move loop does).
//   Display        set_monitors, add_monitor (full rectangle, work rectangle, scale), monitors.
//   Processes      add_process, run_as: a test thread that acts as another program.
//   Tray           click_tray (the user clicks an icon of the notification area with the left or
//                  right button: its window gets the callback messages the icon's version asks
//                  for, and its process may take the foreground, as the shell allows),
//                  tray_icons, tray_icon, icon_image (an icon's pixels).
//   Menus          choose_menu_item (by id or by text) and dismiss_menu queue what the user does
//                  with the next tracked popup menu, one answer per menu in order; with nothing
//                  queued the menu is dismissed. menu_requests: every menu tracked so far.
//   Dialogs        answer_open_dialog / answer_save_dialog (a path, or nullopt to cancel) and
//                  answer_message_box (a button id) queue the user's answer of the next dialog of
//                  that kind; with nothing queued a file dialog is cancelled and a message box
//                  closed. file_dialog_requests, message_box_requests: what each dialog asked.
//   Waiting        set_wait_for_user(true): a menu or dialog that finds no answer queued waits
//                  for one instead, as the real ones wait for the user; waiting_request tells
//                  which one waits, and queueing its answer (or switching the mode off, which
//                  ends it as with nothing queued) lets it return. The waiting thread still
//                  answers the messages sent to it, as a modal loop does.
//   System         set_os_version, set_user_locale: what RtlGetVersion and
//                  GetUserDefaultLocaleName answer (by default 10.0.19045 and "en-US").
//   Registry       registry_value: a value under HKEY_CURRENT_USER of the current user.
//   Reading        windows, window_info, hotkeys, dwm_attribute, window_region, foreground, pastes, typed_text,
//                  render_requests; the journal of the program's calls and failure injection
//                  are in os/sim/journal.hpp.
//   reset          closes the applications and returns clipboard, keyboard, mouse, monitors,
//                  tray, queued menu and dialog answers with the records of menus and dialogs
//                  (the waiting mode off), registry, system version and locale, journal and injected failures to their initial state; the program's
//                  own windows and icons stay.
// All timing follows util/clock.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "os/win32/clipboard.hpp"
#include "os/win32/dialog.hpp"
#include "os/win32/input.hpp"
#include "os/win32/types.hpp"

namespace quorbin::os::sim {

// One format an application puts on the clipboard.
struct ClipData {
  UINT format = 0;  // a standard format, or 0 with `name` for a registered one
  std::u16string name;
  std::vector<BYTE> bytes;  // the memory block's content (for CF_BITMAP, the bitmap as a packed DIB)
  bool delayed = false;     // announced with NULL and rendered when asked for
};

namespace clip {
// CF_UNICODETEXT: the UTF-8 text as UTF-16 with its NUL.
ClipData text(std::string_view utf8);
// "HTML Format": the fragment inside the clipboard's HTML header and context.
ClipData html(std::string_view fragment);
// "Rich Text Format": the bytes as they are.
ClipData rtf(std::string_view bytes);
ClipData dib(std::vector<BYTE> packed_dib);
// CF_BITMAP: a bitmap made from the packed DIB when the application sets it.
ClipData bitmap(std::vector<BYTE> packed_dib);
// CF_HDROP: a wide DROPFILES list of the paths.
ClipData files(const std::vector<std::string>& paths);
ClipData registered(std::u16string name, std::vector<BYTE> bytes);
ClipData delayed(ClipData data);
}  // namespace clip

struct AppOptions {
  std::string image_name = "notepad.exe";  // or a full path
  std::string title = "Untitled";
  RECT rect{200, 150, 1000, 750};
  // What a paste asks for, in order of preference.
  std::vector<UINT> paste_formats{CF_UNICODETEXT};
  // OpenProcess on it fails with ERROR_ACCESS_DENIED.
  bool protected_process = false;
};

struct App {
  DWORD pid = 0;
  DWORD thread = 0;
  HWND hwnd = nullptr;
};

// What one Ctrl+V made an application read.
struct Paste {
  bool opened = false;      // false: the clipboard could not be opened
  UINT format = 0;          // 0: none of its formats was there, or it gave no data
  std::vector<BYTE> bytes;  // the memory block's content; a CF_BITMAP as a packed DIB
};

struct WindowInfo {
  HWND hwnd = nullptr;
  DWORD pid = 0;
  DWORD thread = 0;
  std::string class_name;
  std::string title;
  DWORD style = 0;
  DWORD ex_style = 0;
  RECT rect{};
  bool visible = false;
  bool message_only = false;
  HICON icon_big = nullptr;
  HICON icon_small = nullptr;
};

struct MonitorSpec {
  RECT rect{};
  RECT work{};
  double scale = 1.0;
};

struct Key {
  int vk = 0;
  bool up = false;
};

enum class MouseButton { Left, Right };

// One icon of the notification area; texts are UTF-8.
struct TrayIconInfo {
  HWND hwnd = nullptr;
  UINT id = 0;
  UINT callback_message = 0;  // 0: none set (NIF_MESSAGE), the icon reports no clicks
  HICON icon = nullptr;
  std::string tip;
  UINT version = 0;
  std::string balloon_title;  // the last NIF_INFO notification
  std::string balloon_text;
};

// An icon's image: top-down rows of 0xAARRGGBB.
struct IconImage {
  LONG width = 0;
  LONG height = 0;
  std::vector<std::uint32_t> pixels;
};

struct MenuItemInfo {
  UINT_PTR id = 0;
  std::string text;
  bool separator = false;
  bool grayed = false;  // MF_GRAYED or MF_DISABLED: it cannot be chosen
  bool checked = false;
};

struct MenuRequest {
  HWND owner = nullptr;
  POINT at{};
  UINT flags = 0;
  std::vector<MenuItemInfo> items;
  // Whether the owner was the foreground window, as a tray icon's menu needs.
  bool owner_was_foreground = false;
  UINT_PTR chosen = 0;  // 0: dismissed (nothing queued, or the queued item could not be chosen)
};

enum class FileDialogKind { Open, Save };

struct FileFilter {
  std::string name;
  std::string pattern;
};

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  HWND owner = nullptr;
  std::optional<std::string> title;
  std::vector<FileFilter> filters;
  DWORD filter_index = 0;
  std::string initial_file;  // what lpstrFile held
  std::optional<std::string> initial_dir;
  std::optional<std::string> default_extension;
  DWORD flags = 0;
  std::optional<std::string> answer;  // the path handed back; nullopt when cancelled or failed
};

struct MessageBoxRequest {
  HWND owner = nullptr;
  std::string text;
  std::optional<std::string> caption;
  UINT type = 0;
  int answer = 0;
};

// The menu or dialog that waits for the user's answer in the waiting mode.
using WaitingRequest = std::variant<MenuRequest, FileDialogRequest, MessageBoxRequest>;

// A hot key some thread registered.
struct HotKeyInfo {
  UINT modifiers = 0;  // MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN; without MOD_NOREPEAT
  UINT vk = 0;
};

struct OsVersion {
  DWORD major = 10;
  DWORD minor = 0;
  DWORD build = 19045;
};

struct RegistryValue {
  DWORD type = 0;
  std::vector<BYTE> bytes;
  // A REG_SZ or REG_EXPAND_SZ value's text, UTF-8, without the terminator.
  std::optional<std::string> text() const;
};

class Desktop {
 public:
  App add_application(const AppOptions& options = {});
  void close_application(const App& app);

  // False when the clipboard could not be opened (another program holds it).
  bool copy(const App& app, const std::vector<ClipData>& formats);
  bool hold_clipboard(const App& app);
  void release_clipboard(const App& app);

  // False for a window that does not exist or is hidden: nobody can click it.
  bool focus(HWND hwnd);
  bool focus(const App& app) { return focus(app.hwnd); }
  void type(std::span<const Key> keys);
  // False, before typing anything, for a text with a character no key of the US layout gives.
  bool type_text(std::string_view ascii);
  // Downs in the order given, then ups in reverse, e.g. press({VK_CONTROL, 'V'}).
  void press(std::initializer_list<int> vks);
  // Types the combination; answers whether a registered hot key took it.
  bool press_hotkey(UINT modifiers, UINT vk);
  void set_cursor(POINT at);
  void mouse_down(MouseButton button);
  void mouse_up(MouseButton button);
  // The caret in the application window's client coordinates.
  void set_caret(const App& app, RECT caret);
  void clear_caret(const App& app);

  void set_monitors(const std::vector<MonitorSpec>& monitors);
  HMONITOR add_monitor(const MonitorSpec& monitor);
  std::vector<MonitorSpec> monitors();  // the primary one first

  DWORD add_process(std::string_view image_name);
  // The calling thread belongs to `pid` from now on; its calls are not journaled.
  void run_as(DWORD pid);

  // False when no icon has that id (the first icon added wins when several windows use it).
  bool click_tray(UINT id, MouseButton button);
  std::vector<TrayIconInfo> tray_icons();
  std::optional<TrayIconInfo> tray_icon(UINT id);
  std::optional<IconImage> icon_image(HICON icon);

  void choose_menu_item(UINT_PTR id);
  void choose_menu_item(std::string_view text);
  void dismiss_menu();
  std::vector<MenuRequest> menu_requests();

  // nullopt: the user cancels the dialog.
  void answer_open_dialog(std::optional<std::string> path);
  void answer_save_dialog(std::optional<std::string> path);
  void answer_message_box(int button);
  std::vector<FileDialogRequest> file_dialog_requests();
  std::vector<MessageBoxRequest> message_box_requests();

  void set_wait_for_user(bool on);
  std::optional<WaitingRequest> waiting_request();

  void set_os_version(const OsVersion& version);
  void set_user_locale(std::string_view bcp47);

  // `key` is the path below HKEY_CURRENT_USER, e.g. "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  // an empty `name` is the key's default value.
  std::optional<RegistryValue> registry_value(std::string_view key, std::string_view name);

  // Waits until every thread of the program that takes messages waits for its next one with none
  // queued for it (no sent, posted or input message, no WinEvent callback): the program has then
  // handled every key, focus change and message that reached it so far. False after `limit`.
  bool wait_until_program_idle(std::chrono::milliseconds limit);

  std::vector<WindowInfo> windows();  // top-level windows front to back, then message-only ones
  std::optional<WindowInfo> window_info(HWND hwnd);
  std::vector<HotKeyInfo> hotkeys();
  std::optional<std::vector<BYTE>> dwm_attribute(HWND hwnd, DWORD attribute);
  // The region the window owns (SetWindowRgn), NULL for none; read it with the GDI calls.
  HRGN window_region(HWND hwnd);
  // That region as the rectangles GetRegionData lists (window coordinates, top to bottom, then
  // left to right); none when the window has no region.
  std::optional<std::vector<RECT>> window_region_rects(HWND hwnd);
  HWND foreground();
  // Those from the index `from` on: one paste may be megabytes.
  std::vector<Paste> pastes(const App& app, std::size_t from = 0);
  // How many pastes it has read; none once it has closed.
  std::optional<std::size_t> paste_count(const App& app);
  // What the application's document holds: typed characters and pasted text.
  std::u16string typed_text(const App& app);
  int render_requests(const App& app);

  void reset();
};

}  // namespace quorbin::os::sim
