#include "commands/autoclear.hpp"

#include "clipboard/clipboard_access.hpp"
#include "clipboard/snapshot_formats.hpp"
#include "clipboard/writer.hpp"
#include "host/runtime/sleep.hpp"
#include "os/win32.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"
#include "util/sha256.hpp"

namespace quorbin::commands {
namespace {

constexpr std::string_view kAutoclearTarget = "quorbin_lib::commands";

std::string text_hash(std::string_view text) {
  return util::sha256_hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Result<void> wipe_open_clipboard(std::string_view expected_hash) {
  // The text as the snapshot reader reads it; none for a clipboard without text.
  auto text = clipboard::read_unicode_text_format();
  if (!text) return {};
  std::string_view data(reinterpret_cast<const char*>(text->data.data()), text->data.size());
  if (text_hash(data) != expected_hash) return fail("clipboard content changed since copy");
  if (!os::EmptyClipboard()) return fail("EmptyClipboard failed");
  log::info(kAutoclearTarget, "auto-clear: wiped credential password from clipboard");
  return {};
}

enum class Reporting { Silent, Logged };

void auto_clear_after(std::chrono::seconds delay, Reporting reporting, const host::App& app, const Generation& counter,
                      std::uint64_t generation, std::string_view expected_hash) {
  host::runtime::sleep(delay);
  if (counter->load() != generation) {
    if (reporting == Reporting::Logged) log::debug(kAutoclearTarget, "auto-clear: superseded by newer copy — gen {}", generation);
    return;
  }
  AppState* state = app.try_state<AppState>();
  if (!state) crash("auto-clear: the application state is not managed");
  auto wiped = clear_clipboard_if_unchanged(*state, expected_hash);
  if (!wiped && reporting == Reporting::Logged) log::debug(kAutoclearTarget, "auto-clear: skipped — {}", wiped.error().message);
}

}  // namespace

void auto_clear_card_number_task(host::App app, Generation counter, std::uint64_t generation, std::string expected_hash) {
  auto_clear_after(CARD_NUMBER_CLEAR_DELAY, Reporting::Silent, app, counter, generation, expected_hash);
}

void auto_clear_card_cvv_task(host::App app, Generation counter, std::uint64_t generation, std::string expected_hash) {
  auto_clear_after(CARD_CVV_CLEAR_DELAY, Reporting::Silent, app, counter, generation, expected_hash);
}

void auto_clear_credential_password_task(host::App app, Generation counter, std::uint64_t generation,
                                         std::string expected_hash) {
  auto_clear_after(CREDENTIAL_PASSWORD_CLEAR_DELAY, Reporting::Logged, app, counter, generation, expected_hash);
}

Result<void> clear_clipboard_if_unchanged(AppState& state, std::string_view expected_hash) {
  std::lock_guard lock(*state.clipboard_lock);
  clipboard::suppress_own_clipboard_write(*state.monitor);
  if (!clipboard::open_clipboard_with_retries()) return fail("open clipboard");
  Result<void> result = wipe_open_clipboard(expected_hash);
  clipboard::close_clipboard_anonymously();
  return result;
}

Result<void> copy_secret_to_clipboard(AppState& state, const host::App& app, host::runtime::Runtime& runtime,
                                      std::string_view secret, SecretField field) {
  clipboard::suppress_own_clipboard_write(*state.monitor);
  auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(secret.data()), secret.size());
  auto written = clipboard::write_item_to_clipboard(*state.clipboard_lock, *state.monitor, models::ContentType::PlainText,
                                                    bytes, clipboard::Sensitivity::Secret);
  if (!written) return fail("{}", clipboard::paste_error_text(written.error()));
  std::string hash = text_hash(secret);
  std::uint64_t generation = state.autoclear_generation->fetch_add(1) + 1;
  auto task = field == SecretField::CardNumber ? auto_clear_card_number_task
              : field == SecretField::CardCvv  ? auto_clear_card_cvv_task
                                               : auto_clear_credential_password_task;
  runtime.spawn([task, app, counter = state.autoclear_generation, generation, hash = std::move(hash)]() mutable {
    task(std::move(app), std::move(counter), generation, std::move(hash));
  });
  return {};
}

}  // namespace quorbin::commands
