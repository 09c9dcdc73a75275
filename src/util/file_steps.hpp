#pragma once
// What util's file calls (util/file_access.hpp, util/private_file.hpp) have done to files, told to
// an observer that a test installs, so that it can see that a replaced file's bytes reach the disk
// before the file takes its name. The program installs none.
#include <filesystem>

namespace quorbin::util {

enum class FileStep {
  Write,       // the file's bytes were handed to the system
  Sync,        // the file's bytes are on the disk
  Rename,      // the file has its new name
  SyncFolder,  // the folder's entries, the new name among them, are on the disk
};

class FileStepObserver {
 public:
  virtual ~FileStepObserver() = default;
  // `path` is the file written or synced, the new name of a rename, or the folder synced. Called
  // on the thread that did the step.
  virtual void done(FileStep step, const std::filesystem::path& path) = 0;
};

// Installs `observer` for the lifetime of the guard (tests only).
class ScopedFileStepObserver {
 public:
  explicit ScopedFileStepObserver(FileStepObserver& observer);
  ~ScopedFileStepObserver();
  ScopedFileStepObserver(const ScopedFileStepObserver&) = delete;
  ScopedFileStepObserver& operator=(const ScopedFileStepObserver&) = delete;

 private:
  FileStepObserver* previous_;
};

// Tells the installed observer, if there is one, that `step` is done.
void note_file_step(FileStep step, const std::filesystem::path& path);

}  // namespace quorbin::util
