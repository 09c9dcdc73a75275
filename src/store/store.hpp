#pragma once
// The history store: the one SQLite connection to quorbin.db and the thumbnails folder, shared
// by the command bodies, the capture pipeline, the link-preview task, the retention task and the
// backup import.
//
// Lock discipline: the store mutex is held for the whole of every store operation (its
// transaction and any file work it does) and of every command body that runs its own SQL. While
// holding it, store code takes no other lock of the program, so it can be the innermost lock of
// any caller. SQLite's own per-connection mutex is off; this one serialises all access.
#include <filesystem>
#include <memory>
#include <mutex>

#include "store/sqlite.hpp"
#include "util/error.hpp"

namespace quorbin::store {

class Store {
 public:
  Store(Database db, std::filesystem::path thumbnails_dir);

  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The store while its mutex is held; released when the session goes, however it goes.
  class Session {
   public:
    Database& db() { return store_->db_; }
    // Every stored image path (thumbnail_path, link_image_path) is relative to this folder.
    const std::filesystem::path& thumbnails_dir() const { return store_->thumbnails_dir_; }

   private:
    friend class Store;
    explicit Session(Store& store) : lock_(store.mutex_), store_(&store) {}

    std::unique_lock<std::mutex> lock_;
    Store* store_;
  };

  Session lock() { return Session(*this); }

  const std::filesystem::path& thumbnails_dir() const { return thumbnails_dir_; }

 private:
  std::mutex mutex_;
  Database db_;
  const std::filesystem::path thumbnails_dir_;
};

// Opens (creating when missing) the database at `db_path`, brings its schema to SCHEMA_VERSION
// and returns the store; `thumbnails_dir` is created too. The error is SQLite's own text.
Result<std::unique_ptr<Store>> open_store(const std::filesystem::path& db_path,
                                          const std::filesystem::path& thumbnails_dir);

}  // namespace quorbin::store
