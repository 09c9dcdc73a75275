#include "util/file_steps.hpp"

#include <mutex>

namespace quorbin::util {
namespace {

// Held while the observer is told, so that a guard going away waits for a step that another
// thread is reporting.
std::mutex observer_mutex;
FileStepObserver* observer = nullptr;

}  // namespace

ScopedFileStepObserver::ScopedFileStepObserver(FileStepObserver& replacement) {
  std::lock_guard lock(observer_mutex);
  previous_ = observer;
  observer = &replacement;
}

ScopedFileStepObserver::~ScopedFileStepObserver() {
  std::lock_guard lock(observer_mutex);
  observer = previous_;
}

void note_file_step(FileStep step, const std::filesystem::path& path) {
  std::lock_guard lock(observer_mutex);
  if (observer != nullptr) observer->done(step, path);
}

}  // namespace quorbin::util
