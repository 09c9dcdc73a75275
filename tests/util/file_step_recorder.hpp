#pragma once
// Records, while it lives, the steps that the program's file calls report (util/file_steps.hpp),
// from every thread, in the order they were done.
#include <filesystem>
#include <mutex>
#include <ostream>
#include <utility>
#include <vector>

#include "util/file_steps.hpp"

namespace quorbin::util {

inline void PrintTo(FileStep step, std::ostream* out) {
  constexpr const char* kNames[] = {"Write", "Sync", "Rename", "SyncFolder"};
  *out << kNames[static_cast<int>(step)];
}

}  // namespace quorbin::util

namespace quorbin::test {

using FileSteps = std::vector<std::pair<util::FileStep, std::filesystem::path>>;

class FileStepRecorder final : public util::FileStepObserver {
 public:
  void done(util::FileStep step, const std::filesystem::path& path) override {
    std::lock_guard lock(mutex_);
    steps_.emplace_back(step, path);
  }
  FileSteps steps() {
    std::lock_guard lock(mutex_);
    return steps_;
  }

 private:
  std::mutex mutex_;
  FileSteps steps_;
  util::ScopedFileStepObserver installed_{*this};
};

// What replacing `target` through `temporary` in the same folder reports here: the bytes written
// and synced before the rename, and the folder synced after it.
inline FileSteps replaced_through(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  return {{util::FileStep::Write, temporary},
          {util::FileStep::Sync, temporary},
          {util::FileStep::Rename, target},
          {util::FileStep::SyncFolder, target.parent_path()}};
}

}  // namespace quorbin::test
