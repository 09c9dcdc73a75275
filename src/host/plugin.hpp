#pragma once
// A plugin of the application: started on the main thread at the start of `run`, in the order
// of registration, before any window exists; it may take thread messages of the main loop and
// answer its own built-in operations ("plugin:<name>|<operation>").
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "os/win32/message.hpp"
#include "util/error.hpp"

namespace quorbin::host {

class App;

class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual std::string_view name() const = 0;
  virtual Result<> start(const App& app);
  // True when the plugin took the message (a thread message of the main thread).
  virtual bool on_thread_message(const App& app, const os::MSG& message);
  // The JSON answer of `operation`, or none when the plugin has no such operation. `caller` is
  // the label of the calling page's window, empty when the call comes from no window.
  virtual std::optional<Result<std::string>> invoke(const App& app, std::string_view operation,
                                                    const nlohmann::json& args, std::string_view caller);
  // At the end of `run`, in the reverse order of registration.
  virtual void stop();
};

}  // namespace quorbin::host
