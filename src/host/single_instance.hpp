#pragma once
// One running copy per user. The first start takes an exclusive lock on a file in a private
// per-user folder and listens on a local socket beside it; a later start finds the lock taken,
// connects, hands over its arguments and working folder, and ends with exit code 0. The first
// calls the program's callback with each hand-over.
//
// The folder is created 0700, and a folder, lock file or socket that belongs to another user or
// that other users may write is refused, as is a connection whose peer runs as another user.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/error.hpp"

namespace quorbin::host {

struct Handover {
  std::vector<std::string> arguments;
  std::string working_folder;
  bool operator==(const Handover&) const = default;
};

// Called on the listener's thread, once per later start, one at a time.
using HandoverCallback = std::function<void(Handover)>;

struct SingleInstanceOptions {
  std::filesystem::path folder;  // the private folder that holds the lock and the socket
  // How long either side waits for the other to speak on a connection.
  std::chrono::milliseconds answer_timeout{2000};
};

// $XDG_RUNTIME_DIR/<identifier> when the session has one, else <temp>/<identifier>-<uid>.
std::filesystem::path default_instance_folder(std::string_view identifier);

// The first instance's hold on the lock and its listener.
class SingleInstance {
 public:
  ~SingleInstance();  // stops listening, removes the socket and releases the lock
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  struct State;  // known to the implementation only
  explicit SingleInstance(std::unique_ptr<State> state);

 private:
  std::unique_ptr<State> state_;
};

struct Claim {
  std::unique_ptr<SingleInstance> instance;  // set when this process is the first instance
  // True when a running instance has received this start's hand-over.
  bool handed_over() const { return instance == nullptr; }
};

// Becomes the first instance, or hands `self` over to the running one. Fails when the folder,
// lock or socket is unsafe, or when no running instance answers.
Result<Claim> claim_single_instance(const SingleInstanceOptions& options, const Handover& self,
                                    HandoverCallback on_second_start);

// The plugin's start: as claim_single_instance, except that a start that has handed over ends
// the process with exit code 0.
Result<std::unique_ptr<SingleInstance>> start_single_instance(const SingleInstanceOptions& options,
                                                              const Handover& self,
                                                              HandoverCallback on_second_start);

}  // namespace quorbin::host
