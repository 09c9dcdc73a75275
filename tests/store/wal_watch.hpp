#pragma once
// A file layer under SQLite, installed as its default for the rest of the test's process, that
// passes every call on to the real one and counts the truncations of write-ahead logs to nothing:
// SQLite makes one exactly when a TRUNCATE checkpoint has emptied the log, whoever asked for it.
// It can also refuse them, as a file system that fails the call would.
#include <sqlite3.h>

#include <atomic>

namespace quorbin::test {

class WalWatch {
 public:
  // Install before the store is opened: a connection keeps the layer it was opened with.
  static WalWatch& installed() {
    static WalWatch* watch = new WalWatch;  // never destroyed: connections may outlive any scope
    return *watch;
  }

  int log_truncations() const { return truncations_.load(); }
  void refuse_log_truncations(bool refuse) { refuse_.store(refuse); }

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
    bool log;
  };

  WalWatch() {
    real_vfs_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_vfs_;
    vfs_.zName = "quorbin-wal-watch";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_vfs_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &WalWatch::open;
    methods_ = sqlite3_io_methods{};
    sqlite3_vfs_register(&vfs_, 1);
  }

  static WalWatch& of(sqlite3_vfs* vfs) { return *static_cast<WalWatch*>(vfs->pAppData); }
  static File& as(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
  static sqlite3_file* real(sqlite3_file* file) { return as(file).real; }

  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    WalWatch& watch = of(vfs);
    File& wrapped = as(file);
    wrapped.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
    wrapped.log = (flags & SQLITE_OPEN_WAL) != 0;
    int rc = watch.real_vfs_->xOpen(watch.real_vfs_, name, wrapped.real, flags, out_flags);
    if (wrapped.real->pMethods == nullptr) {
      file->pMethods = nullptr;
      return rc;
    }
    watch.adopt_methods(*wrapped.real->pMethods);
    file->pMethods = &watch.methods_;
    return rc;
  }

  // Every method passes the call on; truncate also counts and may refuse.
  void adopt_methods(const sqlite3_io_methods& real_methods) {
    if (methods_.iVersion != 0) return;
    methods_ = real_methods;
    methods_.xClose = [](sqlite3_file* f) {
      int rc = real(f)->pMethods->xClose(real(f));
      f->pMethods = nullptr;
      return rc;
    };
    methods_.xRead = [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
      return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
    };
    methods_.xWrite = [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
      return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
    };
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      if (as(f).log && size == 0) {
        WalWatch& watch = installed();
        if (watch.refuse_.load()) return SQLITE_IOERR_TRUNCATE;
        ++watch.truncations_;
      }
      return real(f)->pMethods->xTruncate(real(f), size);
    };
    methods_.xSync = [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); };
    methods_.xLock = [](sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); };
    methods_.xUnlock = [](sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return real(f)->pMethods->xCheckReservedLock(real(f), out);
    };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return real(f)->pMethods->xFileControl(real(f), op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
    methods_.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
      return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
    };
    methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
    };
    methods_.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
    methods_.xShmUnmap = [](sqlite3_file* f, int delete_flag) { return real(f)->pMethods->xShmUnmap(real(f), delete_flag); };
    methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
      return real(f)->pMethods->xFetch(real(f), offset, amount, out);
    };
    methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
      return real(f)->pMethods->xUnfetch(real(f), offset, page);
    };
  }

  sqlite3_vfs* real_vfs_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  std::atomic<int> truncations_{0};
  std::atomic<bool> refuse_{false};
};

}  // namespace quorbin::test
