#pragma once
// Values the program puts under the application's management, one per type, reachable from any
// thread through the handle. A value lives as long as the application.
//
// Lock: `mutex_` guards the map only; the values are the owners' to synchronise.
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace quorbin::host {

class ManagedState {
 public:
  // False, leaving the first value in place, when a value of this type is already managed.
  template <class T>
  bool manage(T value) {
    std::lock_guard lock(mutex_);
    return values_.try_emplace(typeid(T), std::make_shared<T>(std::move(value))).second;
  }

  // The managed value of type T, or null when there is none yet.
  template <class T>
  T* try_state() const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(typeid(T));
    return it == values_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};

}  // namespace quorbin::host
