#pragma once
// The Windows API seam: the subset of Win32 that the program calls, declared by us with Windows'
// names, argument order, return conventions, constants and message numbers. The program's own
// code calls Windows only through these declarations and never knows which backend answers:
//   os/win  forwards each call to the real Windows API (Windows builds only);
//   os/sim  answers it with the simulated desktop (every other build, and the tests).
//
// Adding a call:
//   1. Declare it in the topic header under os/win32/ exactly as Windows documents it (same name,
//      parameter order, BOOL/NULL/GetLastError conventions; UTF-16 strings as char16_t).
//   2. Implement it in os/sim with the documented behaviour, starting with sim::enter() so the
//      journal records it and tests can inject a failure, and failing as Windows fails
//      (return value and SetLastError) on bad handles, wrong threads and bad arguments.
//   3. Add a conformance test under tests/os/ that uses only these declarations, so it holds on
//      real Windows too; sim-only tests (control API, journal, injection) go in their own files.
//   4. Forward it in os/win.
//
// In os/sim the desktop's state (processes, threads and their queues, windows, the clipboard…)
// lives in sim/world.hpp behind one lock; its header states the lock discipline: a call takes
// the lock for its bookkeeping and never holds it while it runs the program's window procedures
// or callbacks, or while it waits. Other programs and the user are played by sim::Desktop
// (sim/desktop.hpp), whose threads are not journaled.
#include "os/win32/clipboard.hpp"
#include "os/win32/dialog.hpp"
#include "os/win32/dwm.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/gdi.hpp"
#include "os/win32/hotkey.hpp"
#include "os/win32/input.hpp"
#include "os/win32/memory.hpp"
#include "os/win32/menu.hpp"
#include "os/win32/message.hpp"
#include "os/win32/monitor.hpp"
#include "os/win32/process.hpp"
#include "os/win32/random.hpp"
#include "os/win32/registry.hpp"
#include "os/win32/security.hpp"
#include "os/win32/shell.hpp"
#include "os/win32/system_info.hpp"
#include "os/win32/strings.hpp"
#include "os/win32/tray.hpp"
#include "os/win32/types.hpp"
#include "os/win32/window.hpp"
#include "os/win32/winevent.hpp"
