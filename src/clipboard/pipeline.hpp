#pragma once
// The capture pipeline: the task that turns the monitor's captures into history items, one at a
// time and in order. It drops captures over the size limit, stores the rest on the blocking pool,
// starts a link preview for every newly stored link, and tells every window.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "clipboard/monitor.hpp"
#include "host/events.hpp"
#include "host/runtime/runtime.hpp"
#include "store/store.hpp"
#include "util/uuid.hpp"

namespace quorbin::clipboard {

// Starts the preview fetch of a stored link in the background and returns at once; `url` is the
// link text without surrounding white space.
using StartLinkPreview = std::function<void(const util::Uuid& id, std::string url)>;

struct CapturePipeline {
  host::EventSink& app;
  host::runtime::Runtime& runtime;
  std::shared_ptr<store::Store> store;
  // Megabytes; 0 means no limit. Read once per capture.
  std::shared_ptr<std::atomic<std::uint32_t>> max_content_size_mb;
  StartLinkPreview start_link_preview;
};

// The task body: runs until the channel is closed and empty, i.e. until the monitor has ended.
void clipboard_pipeline(const CapturePipeline& pipeline, CaptureReceiver receiver);

// One capture: size check, insert, link preview, event. Every failure is logged.
void handle_capture(const CapturePipeline& pipeline, CaptureMessage message);

}  // namespace quorbin::clipboard
