#pragma once
// Operations on single items apart from the capture insert. Ids are bound as hyphenated
// lower-case text. The updates succeed whether or not a row changed: an unknown id, or a row not
// in the state a statement requires, is left alone without an error.
#include <optional>
#include <string>
#include <string_view>

#include "models.hpp"
#include "store/store.hpp"
#include "util/error.hpp"
#include "util/uuid.hpp"

namespace quorbin::store {

// The full item, trashed or not; none when no row has the id.
Result<std::optional<models::ClipboardItem>> load_item(Store& store, const util::Uuid& id);

// Moves the item to the trash now; an item already there keeps its first deletion time.
Result<void> soft_delete_item(Store& store, const util::Uuid& id);

// Back into the history with its created_at unchanged; the history cap waits for the next capture.
Result<void> restore_item_row(Store& store, const util::Uuid& id);

// Pins or unpins, in the history or in the trash alike.
Result<void> set_item_pinned(Store& store, const util::Uuid& id, bool pinned);

// Deletes a trashed item for good, its image files first, and checkpoints the log. An item in
// the history is left alone.
Result<void> purge_trashed_item(Store& store, const util::Uuid& id);

// Deletes for good id by id, each under its own hold of the store lock (so that the capture and
// the other store users may run in between), with one checkpoint of the log when the batch goes,
// if any of its deletes ran.
class PurgeBatch {
 public:
  explicit PurgeBatch(Store& store) : store_(store) {}
  PurgeBatch(const PurgeBatch&) = delete;
  PurgeBatch& operator=(const PurgeBatch&) = delete;
  ~PurgeBatch();

  // As purge_trashed_item, without its own checkpoint.
  Result<void> trashed_item(const util::Uuid& id);
  // In the history or in the trash: for sources whose plaintext must not stay behind once the
  // vault holds it.
  Result<void> any_item(const util::Uuid& id);

 private:
  Result<void> delete_where(const util::Uuid& id, std::string_view where);

  Store& store_;
  bool deleted_ = false;
};

// An item from a backup, its texts stored exactly as given (the caller passes the hyphenated id,
// a content type tag and store time texts). No thumbnail, no link data, no caps, no 10-second
// de-duplication.
struct ImportedItem {
  std::string id;
  std::string content_type;
  models::Bytes data;
  std::optional<std::string> text_preview;
  std::optional<std::string> source_app;
  std::string created_at;
  bool is_pinned = false;
  std::optional<std::string> deleted_at;
};

// False, inserting nothing, when a row with the same content exists in any state; an id that is
// already taken is the database's constraint error.
Result<bool> insert_imported_item(Store& store, const ImportedItem& item);

}  // namespace quorbin::store
