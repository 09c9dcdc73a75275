#include "queue_paste/queue_session.hpp"

#include <deque>
#include <memory>
#include <mutex>

#include "os/win32.hpp"
#include "queue_paste/queue_window.hpp"
#include "util/log.hpp"

namespace quorbin::queue_paste {
namespace {

constexpr std::string_view kQueueSessionTarget = "quorbin_lib::queue_paste";

struct QueueSession {
  SessionToken token = 0;
  std::deque<QueuedItem> items;
  std::shared_ptr<std::atomic<bool>> queue_paused;
  std::size_t total = 0;
  os::HWND window = nullptr;
};

struct PasteQueue {
  std::mutex mutex;
  std::optional<QueueSession> session;
  SessionToken last_token = 0;
};

PasteQueue& paste_queue() {
  static PasteQueue queue;
  return queue;
}

// The session of `token`, with the queue's mutex held by the caller.
QueueSession* session_of(PasteQueue& queue, SessionToken token) {
  return queue.session && queue.session->token == token ? &*queue.session : nullptr;
}

}  // namespace

void start_queue_session(std::vector<QueuedItem> items, const clipboard::ClipboardMonitorHandle& monitor) {
  log::info(kQueueSessionTarget, "queue_paste: armed with {} items", items.size());
  monitor.queue_paused->store(true);
  PasteQueue& queue = paste_queue();
  os::HWND retired_window = nullptr;
  SessionToken token = 0;
  {
    std::lock_guard lock(queue.mutex);
    if (queue.session) retired_window = queue.session->window;
    token = ++queue.last_token;
    std::size_t total = items.size();
    queue.session = QueueSession{token, std::deque<QueuedItem>(std::make_move_iterator(items.begin()),
                                                               std::make_move_iterator(items.end())),
                                 monitor.queue_paused, total, nullptr};
  }
  // A retired window whose thread has not made it yet finds its session gone when it arms.
  if (retired_window) post_queue_message(retired_window, QUEUE_STOP_MESSAGE);
  start_queue_thread(token);
}

void end_queue_session(SessionToken token) {
  PasteQueue& queue = paste_queue();
  std::optional<QueueSession> closed;
  {
    std::lock_guard lock(queue.mutex);
    if (!session_of(queue, token)) return;
    closed = std::move(queue.session);
    queue.session.reset();
  }
  closed->queue_paused->store(false);
}

bool queue_session_running() {
  PasteQueue& queue = paste_queue();
  std::lock_guard lock(queue.mutex);
  return queue.session.has_value();
}

void attach_session_window(SessionToken token, os::HWND window) {
  PasteQueue& queue = paste_queue();
  std::lock_guard lock(queue.mutex);
  if (QueueSession* session = session_of(queue, token)) session->window = window;
}

std::optional<os::UINT> head_format(SessionToken token) {
  PasteQueue& queue = paste_queue();
  std::lock_guard lock(queue.mutex);
  QueueSession* session = session_of(queue, token);
  if (!session || session->items.empty()) return std::nullopt;
  return queue_format(session->items.front().content_type);
}

std::optional<TakenItem> take_head(SessionToken token, os::UINT format, std::optional<models::ContentType>& head_type) {
  PasteQueue& queue = paste_queue();
  std::lock_guard lock(queue.mutex);
  head_type.reset();
  QueueSession* session = session_of(queue, token);
  if (!session || session->items.empty()) return std::nullopt;
  head_type = session->items.front().content_type;
  if (queue_format(*head_type) != format) return std::nullopt;
  TakenItem taken{std::move(session->items.front()), 0, session->total};
  session->items.pop_front();
  taken.position = session->total - session->items.size();
  return taken;
}

bool items_left(SessionToken token) {
  PasteQueue& queue = paste_queue();
  std::lock_guard lock(queue.mutex);
  QueueSession* session = session_of(queue, token);
  return session && !session->items.empty();
}

}  // namespace quorbin::queue_paste
