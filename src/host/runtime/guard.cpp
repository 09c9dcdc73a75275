#include "host/runtime/guard.hpp"

#include <exception>

#include "host/runtime/cancel.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"

namespace quorbin::host::runtime {
namespace {

std::unexpected<Error> failed(std::string text) {
  log::error(kRuntimeTarget, "{}", text);
  return fail(std::move(text));
}

}  // namespace

Result<> run_guarded(std::string_view what, std::move_only_function<void()> body) {
  try {
    body();
    return {};
  } catch (const Cancelled&) {
    log::debug(kRuntimeTarget, "{} cancelled: the runtime is stopping", what);
    return fail("{} cancelled", what);
  } catch (const Crash& crash) {
    return failed(fmt::format("{} ended by a crash: {}", what, crash.what()));
  } catch (const std::exception& error) {
    return failed(fmt::format("{} ended by an exception: {}", what, error.what()));
  } catch (...) {
    return failed(fmt::format("{} ended by an exception of unknown type", what));
  }
}

}  // namespace quorbin::host::runtime
