#pragma once
// Link previews: when a link is captured, a detached task fetches the page behind the address
// guard, reads its metadata, stores a small preview image, writes the item's six link columns
// and tells every window with "link-preview-updated".
#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/events.hpp"
#include "host/runtime/runtime.hpp"
#include "link_preview/ip_address.hpp"
#include "link_preview/resolver.hpp"
#include "store/store.hpp"
#include "util/clock.hpp"
#include "util/uuid.hpp"

namespace quorbin::link_preview {

// Previews on or off as a whole; in memory only. Read once by each start_link_preview.
extern std::atomic<bool> LINK_PREVIEWS_ENABLED;

inline constexpr std::string_view kLinkPreviewTarget = "quorbin_lib::link_preview";
inline constexpr std::string_view LINK_PREVIEW_UPDATED = "link-preview-updated";
inline constexpr std::size_t PAGE_BODY_CAP = 1'048'576;
inline constexpr std::size_t IMAGE_BODY_CAP = 4'194'304;
inline constexpr util::Nanos REQUEST_TIMEOUT = std::chrono::seconds(8);

// What every fetch uses of the program around it. The runtime, the event sink and the resolver
// must outlive every fetch started with them.
struct LinkPreviewServices {
  host::runtime::Runtime& runtime;
  host::EventSink& events;
  Resolver& resolver = system_resolver();
  // Tests only: see AddressGuard::allowed_local.
  std::vector<IpAddress> allowed_local = {};
  // One deadline per request, redirects, look-ups and body included.
  util::Nanos request_timeout = REQUEST_TIMEOUT;
};

// Everything a fetch owns.
struct LinkPreviewJob {
  LinkPreviewServices services;
  std::shared_ptr<store::Store> store;
  util::Uuid id;
  std::string url_text;
  // The same folder as store->thumbnails_dir().
  std::filesystem::path thumbnails_dir;
};

// Returns at once: spawns fetch_link_preview on the runtime, or, with previews switched off,
// logs that it skipped the link and marks its row as having no preview.
void start_link_preview(const LinkPreviewServices& services, std::shared_ptr<store::Store> store, util::Uuid id,
                        std::string url_text, std::filesystem::path thumbnails_dir);

// The task body. Every outcome ends in the row's update and the event, or in a log line.
void fetch_link_preview(LinkPreviewJob job);

}  // namespace quorbin::link_preview
