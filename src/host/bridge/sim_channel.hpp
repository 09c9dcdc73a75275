#pragma once
// The /sim channel: the simulated desktop's control API as JSON, one request per WebSocket text
// frame (or binary message, below), answered in order. These shapes are what browser tests and outside checks drive the
// program through; keep them stable and add, never change.
//
// Request: {"op": NAME, ...fields, "id"?: any}. Reply: {"ok":true,"value":V} or
// {"ok":false,"error":TEXT}, carrying the request's "id" when it had one. Window handles are
// numbers. A rectangle is [left, top, right, bottom]. An application is named by its image name
// ("app": "notepad.exe"), as it was added.
//
//   A frame that is not JSON is answered {"ok":false,"error":"the request is not JSON"}, and the
//   connection stays.
//
//   A request may also come as a binary message (sim_frames.hpp): its JSON head as above, then
//   raw bytes, which a format's value {"bytes": [offset, length]} names. Its reply is a binary
//   message too, whatever it answers; a message too short for its head's length, a head that is
//   not JSON, or a range beyond the bytes is answered there with {"ok":false,...}, and the
//   connection stays.
//
//   op                fields                                     value
//   windows           —                                          [{hwnd,pid,thread,class,title,visible,
//                                                                 rect,style,ex_style,label,region}]
//                                                                 front to back; label: the host's, or
//                                                                 null; region: what takes the mouse,
//                                                                 as [rect…] in window coordinates
//                                                                 (GetRegionData's bands), or null
//                                                                 when the whole window does
//   foreground        —                                          hwnd or null
//   add_app           image?, title?, rect?, paste_formats?      {pid,thread,hwnd}
//                     (names as in copy)
//   apps              —                                          [{app,pid,thread,hwnd}]
//   close_app         app                                        null
//   copy              app, formats: {NAME: VALUE}                true, or false when the clipboard
//                                                                could not be opened
//                     NAME: "CF_UNICODETEXT", "HTML Format", "Rich Text Format", "CF_DIB",
//                     "CF_BITMAP", "CF_HDROP", or any registered format's name.
//                     VALUE: a text; {"base64": B}; in a binary request {"bytes": [offset,
//                     length]}; for CF_HDROP a list of paths; any object form may add
//                     "delayed": true (rendered when asked for). CF_UNICODETEXT's {"base64": B}
//                     and {"bytes": …} are its UTF-16LE units as they are (a lone surrogate
//                     too), its NUL added when missing
//   focus             app | hwnd                                 bool
//   type              text | keys: [{vk, up?} | {pause_ms}]      bool (text: false when a
//                                                                character has no key); a
//                                                                pause (0-1000 ms) is the
//                                                                user's pace between two keys
//   press             vks: [vk…]                                 null
//   press_hotkey      modifiers, vk                              bool: a hot key took it
//   set_cursor        x, y                                       null
//   mouse_down,       button?: "left" | "right" (default left)   null; the button goes down or
//   mouse_up                                                     up where the cursor is (while the
//                                                                left one is down, a window being
//                                                                dragged follows set_cursor)
//   set_caret         app, rect                                  null
//   clear_caret       app                                        null
//   monitors          monitors?: [{rect, work, scale}]           sets them when given; []
//                                                                of the set: [{rect,work,scale}]
//   click_tray        id, button?: "left" | "right"              bool
//   tray_icons        —                                          [{hwnd,id,tip,version}]
//   choose_menu_item  id | text                                  null (answers the next menu)
//   dismiss_menu      —                                          null
//   menus             —                                          [{owner,items:[{id,text,separator,
//                                                                grayed,checked}],chosen}]
//   answer_open_dialog, answer_save_dialog   path (null cancels) null
//   answer_message_box button                                    null
//   pastes            app, from?                                 [{opened,format,base64}], those
//                                                                from the index `from` on (0); to
//                                                                a binary request, [{opened,format,
//                                                                bytes: [offset, length]}] with the
//                                                                bytes raw after the reply's head
//   typed_text        app                                        text
//   journal           call?                                      [{call,args,at_ms}]
//   clear_journal     —                                          null
//   reset             —                                          null
//   idle              —                                          bool: true once every thread of
//                                                                the program that takes messages
//                                                                waits for its next one with none
//                                                                queued (no sent, posted or input
//                                                                message, no WinEvent callback):
//                                                                the keys, focus changes and
//                                                                messages so far have all been
//                                                                handled; false when it is still
//                                                                busy after 10 s
//   screen            —                                          SCREEN (below)
//   watch             —                                          SCREEN now; then, whenever it
//                                                                changes, the frame
//                                                                {"event":"screen","value":SCREEN}
//                                                                until the connection ends
//   wait_for_user     on: bool                                   null. While any connection that
//                     switched it on is open, a menu, file dialog or message box that finds no
//                     answer queued waits (SCREEN's "waiting" shows it) until choose_menu_item,
//                     dismiss_menu, answer_open_dialog, answer_save_dialog or answer_message_box
//                     answers it; the program's thread that opened it answers only the messages
//                     sent to it meanwhile, as in a modal loop. Off again (or the last such
//                     connection closed): one that waits ends as with nothing queued.
//
//   SCREEN: {monitors: [{rect,work,scale}] (primary first),
//            windows: [{…as in windows, page, region}] top-level, front to back, hidden ones
//              too; page: "/w/<label>/<page address>" for the host's windows, else null;
//              region: null, or the window's region as rectangles in window coordinates,
//            foreground: hwnd or null, tray: [{hwnd,id,tip}],
//            hotkeys: [{modifiers,vk}] the keys registered hot keys take,
//            apps: [{app,hwnd,pastes}] pastes: how many Ctrl+V the application has read,
//            waiting: null | {kind:"menu",owner,at:[x,y],items:[as in menus]}
//                          | {kind:"open_dialog"|"save_dialog",owner,title,filters:[{name,pattern}],
//                             initial_file,initial_dir}
//                          | {kind:"message_box",owner,text,caption,type}}
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/app.hpp"
#include "host/bridge/screen_watch.hpp"
#include "os/sim/desktop.hpp"

namespace quorbin::host::bridge {

// One /sim connection as the channel sees it.
struct SimConnection {
  std::uint64_t id = 0;  // from SimChannel::next_connection_id
  // Sends a frame to the connection from any thread; a connection that is gone drops it.
  std::function<void(std::string frame)> send;
};

class SimChannel {
 public:
  explicit SimChannel(App app);

  std::uint64_t next_connection_id() { return ++connections_; }

  // The reply to one request frame, a failed one for a frame that is not JSON; may wait for the
  // simulated programs, never for the network.
  std::string handle(std::string_view request, const SimConnection& from);
  // The same for a binary request message, answered with a binary message.
  std::string handle_binary(std::string_view message, const SimConnection& from);
  // The connection ended: its stream stops and its hold on the waiting mode is released.
  void ended(const SimConnection& from);

 private:
  friend struct SimOps;
  void hold_waiting_mode(std::uint64_t connection, bool on);

  App app_;
  os::sim::Desktop desktop_;
  std::atomic<std::uint64_t> connections_{0};
  std::mutex mutex_;  // guards apps_, monitors_ and wait_holders_; no desktop call runs under it
  std::map<std::string, os::sim::App, std::less<>> apps_;
  std::vector<os::sim::MonitorSpec> monitors_;
  std::set<std::uint64_t> wait_holders_;  // connections that switched the waiting mode on
  ScreenWatch watch_;  // last: its thread reads the rest
};

}  // namespace quorbin::host::bridge
