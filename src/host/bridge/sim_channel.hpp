#pragma once
// The /sim channel: the simulated desktop's control API as JSON, one request per WebSocket text
// frame, answered in order. These shapes are what browser tests and outside checks drive the
// program through; keep them stable and add, never change.
//
// Request: {"op": NAME, ...fields, "id"?: any}. Reply: {"ok":true,"value":V} or
// {"ok":false,"error":TEXT}, carrying the request's "id" when it had one. Window handles are
// numbers. A rectangle is [left, top, right, bottom]. An application is named by its image name
// ("app": "notepad.exe"), as it was added.
//
//   A frame that is not JSON ends the connection, like a page's malformed IPC frame.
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
//                     VALUE: a text; {"base64": B}; for CF_HDROP a list of paths; any object
//                     form may add "delayed": true (rendered when asked for)
//   focus             app | hwnd                                 bool
//   type              text | keys: [{vk, up?}]                   bool (text: false when a
//                                                                character has no key)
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
//   pastes            app                                        [{opened,format,base64}]
//   typed_text        app                                        text
//   journal           call?                                      [{call,args,at_ms}]
//   clear_journal     —                                          null
//   reset             —                                          null
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/app.hpp"
#include "os/sim/desktop.hpp"

namespace quorbin::host::bridge {

class SimChannel {
 public:
  explicit SimChannel(App app) : app_(std::move(app)) {}

  // The reply to one request frame; may wait for the simulated programs, never for the network.
  // Fails for a frame that is not JSON at all, which ends the connection.
  Result<std::string> handle(std::string_view request);

 private:
  friend struct SimOps;
  App app_;
  os::sim::Desktop desktop_;
  std::mutex mutex_;  // guards apps_ and monitors_; no desktop call runs under it
  std::map<std::string, os::sim::App, std::less<>> apps_;
  std::vector<os::sim::MonitorSpec> monitors_;
};

}  // namespace quorbin::host::bridge
