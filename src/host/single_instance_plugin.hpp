#pragma once
// The single-instance plugin: at the start of `run` this process claims to be the one running
// copy; a start that finds another copy hands its arguments and working folder over to it and
// ends with exit code 0. The running copy hears of each hand-over on its main thread.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/app.hpp"
#include "host/single_instance.hpp"

namespace quorbin::host {

using SecondStartCallback = std::function<void(const App&, std::vector<std::string> arguments, std::string working_folder)>;

class SingleInstancePlugin final : public Plugin {
 public:
  SingleInstancePlugin(SingleInstanceOptions options, Handover self, SecondStartCallback callback)
      : options_(std::move(options)), self_(std::move(self)), callback_(std::move(callback)) {}

  std::string_view name() const override { return "single-instance"; }
  Result<> start(const App& app) override;
  void stop() override;

 private:
  SingleInstanceOptions options_;
  Handover self_;
  SecondStartCallback callback_;
  std::unique_ptr<SingleInstance> instance_;
};

}  // namespace quorbin::host
