#pragma once
// The delayed wiping of copied secrets: a card number, a card's CVV or an account's password is
// taken off the clipboard after its delay, if the clipboard still holds exactly that text and no
// other secret was copied since.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app_state.hpp"
#include "host/app.hpp"
#include "host/runtime/runtime.hpp"
#include "util/error.hpp"

namespace quorbin::commands {

inline constexpr std::chrono::seconds CARD_NUMBER_CLEAR_DELAY{30};
inline constexpr std::chrono::seconds CARD_CVV_CLEAR_DELAY{15};
inline constexpr std::chrono::seconds CREDENTIAL_PASSWORD_CLEAR_DELAY{30};

using Generation = std::shared_ptr<std::atomic<std::uint64_t>>;

// Task bodies, spawned detached. Each sleeps its delay, then wipes only while `counter` still
// holds `generation`; the clipboard is wiped only while its text hashes to `expected_hash`.
void auto_clear_card_number_task(host::App app, Generation counter, std::uint64_t generation, std::string expected_hash);
void auto_clear_card_cvv_task(host::App app, Generation counter, std::uint64_t generation, std::string expected_hash);
void auto_clear_credential_password_task(host::App app, Generation counter, std::uint64_t generation,
                                         std::string expected_hash);

// Empties the clipboard when its Unicode text hashes to `expected_hash`; a clipboard without
// text is left alone and that is a success.
Result<void> clear_clipboard_if_unchanged(AppState& state, std::string_view expected_hash);

enum class SecretField { CardNumber, CardCvv, CredentialPassword };

// What every copy of a secret does: marks the write as the program's own, writes the text with
// the markers that keep it out of clipboard histories, and only when that succeeded moves the
// generation and schedules the field's wipe. The error is the writer's PasteError text.
Result<void> copy_secret_to_clipboard(AppState& state, const host::App& app, host::runtime::Runtime& runtime,
                                      std::string_view secret, SecretField field);

}  // namespace quorbin::commands
