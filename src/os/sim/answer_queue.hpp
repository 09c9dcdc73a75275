#pragma once
// What the user will do with the next menus or dialogs the program opens, queued through the
// control API, and the record of what each of them asked. Its lock is a leaf: nothing else is
// taken while it is held.
#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace quorbin::os::sim {

template <class Answer, class Request>
class AnswerQueue {
 public:
  void queue(Answer answer) {
    std::lock_guard lock(mutex_);
    answers_.push_back(std::move(answer));
  }
  // The oldest queued answer that `fits`, taken off the queue; nullopt when none is queued.
  template <class Fits>
  std::optional<Answer> take(Fits fits) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(answers_.begin(), answers_.end(), fits);
    if (it == answers_.end()) return std::nullopt;
    Answer answer = std::move(*it);
    answers_.erase(it);
    return answer;
  }
  std::optional<Answer> take() {
    return take([](const Answer&) { return true; });
  }
  template <class Fits>
  bool has(Fits fits) {
    std::lock_guard lock(mutex_);
    return std::find_if(answers_.begin(), answers_.end(), fits) != answers_.end();
  }
  bool has() {
    return has([](const Answer&) { return true; });
  }
  void record(Request request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
  }
  std::vector<Request> requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    answers_.clear();
    requests_.clear();
  }

 private:
  std::mutex mutex_;
  std::deque<Answer> answers_;
  std::vector<Request> requests_;
};

}  // namespace quorbin::os::sim
