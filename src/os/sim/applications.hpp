#pragma once
// The control API's applications: each one a process with a window and a thread that pumps its
// messages, running the scripted window procedure.
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "os/sim/desktop.hpp"

namespace quorbin::os::sim {

struct Application;

// A bare image name lives in a folder of its own under Program Files.
std::u16string image_path(std::string_view image_name);
// Starts the application's thread and answers once its window exists.
std::shared_ptr<Application> start_application(const AppOptions& options);
// Ends it: its window goes (rendering its delayed formats first) and its thread is joined.
void stop_application(const std::shared_ptr<Application>& app);
App app_of(const Application& app);
// Runs `work` on the application's thread, inside its message loop, and waits for it.
void run_on(Application& app, const std::function<void(HWND)>& work);

// What a format's data travels in: a bitmap for CF_BITMAP, a memory block otherwise; and back.
HANDLE clip_handle(UINT format, std::span<const BYTE> bytes);
std::optional<std::vector<BYTE>> clip_bytes(UINT format, HANDLE handle);

// The formats the application renders on request (its own thread only).
void announce_delayed(Application& app, UINT format, std::vector<BYTE> bytes);
// Those from the index `from` on.
std::vector<Paste> pastes_of(Application& app, std::size_t from);
std::size_t paste_count_of(Application& app);
std::u16string text_of(Application& app);
int render_requests_of(Application& app);

}  // namespace quorbin::os::sim
