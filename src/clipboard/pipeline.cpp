#include "clipboard/pipeline.hpp"

#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "events.hpp"
#include "store/insert.hpp"
#include "util/log.hpp"
#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

constexpr std::string_view kPipelineTarget = "quorbin_lib";
constexpr std::uint64_t kBytesPerMegabyte = 1'048'576;

bool exceeds_limit(const ClassifiedEntry& entry, std::uint32_t cap_mb) {
  if (cap_mb == 0 || entry.data.size() <= std::uint64_t{cap_mb} * kBytesPerMegabyte) return false;
  log::info(kPipelineTarget, "skipping capture: {} bytes exceeds {} MB cap", entry.data.size(), cap_mb);
  return true;
}

std::optional<std::string> link_text(const ClassifiedEntry& entry) {
  if (entry.content_type != models::ContentType::Url) return std::nullopt;
  std::string text = utf8::decode_lossy(std::string_view(reinterpret_cast<const char*>(entry.data.data()), entry.data.size()));
  return std::string(utf8::trim(text));
}

}  // namespace

void handle_capture(const CapturePipeline& pipeline, CaptureMessage message) {
  if (exceeds_limit(message.entry, pipeline.max_content_size_mb->load())) return;
  std::optional<std::string> url = link_text(message.entry);
  auto job = pipeline.runtime.spawn_blocking([store = pipeline.store, message = std::move(message)] {
    return store::insert_classified(*store, message.entry, message.source_app);
  });
  auto joined = job.join();
  if (!joined) {
    log::error(kPipelineTarget, "insert_classified join failed: {}", joined.error().message);
    return;
  }
  if (!*joined) {
    log::error(kPipelineTarget, "store insert failed: {}", joined->error().message);
    return;
  }
  if (const auto* inserted = std::get_if<store::Inserted>(&**joined)) {
    // Before the windows are told: with previews off, starting marks the row as having none,
    // and a window that read the row before the mark would wait on a fetch that never runs.
    if (url) pipeline.start_link_preview(inserted->id, std::move(*url));
    auto emitted = emit_clipboard_updated(pipeline.app, {.inserted = true, .id = util::to_hyphenated(inserted->id)});
    if (!emitted) log::error(kPipelineTarget, "emit clipboard-updated failed: {}", emitted.error().message);
  } else {
    (void)emit_clipboard_updated(pipeline.app, {.inserted = false, .id = std::nullopt});
  }
}

void clipboard_pipeline(const CapturePipeline& pipeline, CaptureReceiver receiver) {
  while (auto message = receiver.receive()) handle_capture(pipeline, std::move(*message));
}

}  // namespace quorbin::clipboard
