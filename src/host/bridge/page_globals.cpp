#include "host/bridge/page_globals.hpp"

#include <nlohmann/json.hpp>

#include "host/window.hpp"

namespace quorbin::host::bridge {
namespace {

// Cancels the default action of the browser's keys for reload (F5, Ctrl+R), find (Ctrl+F, F3,
// Ctrl+G), print (Ctrl+P), save (Ctrl+S), zoom (Ctrl with +, =, -, 0), the developer tools (F12,
// Ctrl+Shift+I/J/C, Ctrl+U), back and forward (Alt+Left/Right and the browser keys). It listens
// first, in the window's capture phase, and only calls preventDefault, so the event still
// travels to every handler of the page. Plain Ctrl+C and the like stay untouched.
constexpr std::string_view kBrowserKeyGuard =
    "(function(){"
    "var always=['F3','F5','F12','BrowserBack','BrowserForward','BrowserRefresh'];"
    "var withCtrl=['r','f','g','p','s','u','+','=','-','_','0'];"
    "var withCtrlShift=['i','j','c'];"
    "addEventListener('keydown',function(e){"
    "var k=e.key&&e.key.length===1?e.key.toLowerCase():e.key;var ctrl=e.ctrlKey||e.metaKey;"
    "if(always.indexOf(k)!==-1||(e.altKey&&!ctrl&&(k==='ArrowLeft'||k==='ArrowRight'))"
    "||(ctrl&&!e.altKey&&(withCtrl.indexOf(k)!==-1||(e.shiftKey&&withCtrlShift.indexOf(k)!==-1))))"
    "e.preventDefault();"
    "},true);"
    "})();";

// No window of the program zooms: Ctrl with the mouse wheel has its default action cancelled in
// every window, whatever its browser keys. The listener must not be passive, or the browser would
// ignore the cancel; the page's own wheel handlers still see the turn.
constexpr std::string_view kWheelZoomGuard =
    "addEventListener('wheel',function(e){if(e.ctrlKey)e.preventDefault();},{capture:true,passive:false});";

// The simulated desktop takes the keys that the system would before any window sees them (the
// hot keys), so its listeners must come ahead of the page's own; a parent of another origin
// cannot be reached and is left alone.
constexpr std::string_view kDesktopFrameHook =
    "try{if(parent!==window&&typeof parent.__QUORBIN_SCREEN__==='function')parent.__QUORBIN_SCREEN__(window);}catch(e){}";

}  // namespace

std::string page_globals_script(const PageGlobals& globals) {
  std::string object = nlohmann::json{{"label", globals.label}}.dump();
  // A "</script>" inside a label must not end the script early.
  std::string escaped;
  for (char c : object) escaped += c == '<' ? std::string("\\u003c") : std::string(1, c);
  std::string script = "<script>window.__QUORBIN__=" + escaped + ";";
  script += kWheelZoomGuard;
  if (!globals.browser_accelerator_keys) script += kBrowserKeyGuard;
  if (globals.desktop_frame) script += kDesktopFrameHook;
  return script + "</script>";
}

std::string with_page_globals(std::string_view html, const PageGlobals& globals) {
  auto at = html.find("<script");
  if (at == std::string_view::npos) at = 0;
  std::string out(html.substr(0, at));
  out += page_globals_script(globals);
  out += html.substr(at);
  return out;
}

WebViewSettingsOf web_view_settings_of(const App& app) {
  return [app](std::string_view label) {
    auto window = app.get_window(label);
    auto settings = window ? window->web_view_settings() : Result<WebViewSettings>(WebViewSettings{});
    return settings.value_or(WebViewSettings{});
  };
}

}  // namespace quorbin::host::bridge
