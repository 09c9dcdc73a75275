#pragma once
// The copy commands of the vault: one field of a card or an account onto the clipboard. The
// secrets (a card's number and CVV, an account's password) are wiped again after their delay;
// the plain fields stay.
#include <string_view>

#include "app_state.hpp"
#include "host/app.hpp"
#include "host/runtime/runtime.hpp"
#include "util/error.hpp"

namespace quorbin::card {

// The wipe runs on `runtime` 30 s after the copy.
Result<void> copy_card_number(AppState& state, const host::App& app, host::runtime::Runtime& runtime, std::string_view id);
// The wipe runs 15 s after the copy; a card without a CVV copies the empty text.
Result<void> copy_card_cvv(AppState& state, const host::App& app, host::runtime::Runtime& runtime, std::string_view id);
Result<void> copy_card_exp(AppState& state, std::string_view id);
Result<void> copy_card_holder(AppState& state, std::string_view id);
// The password without markup; the wipe runs 30 s after the copy.
Result<void> copy_credential_password(AppState& state, const host::App& app, host::runtime::Runtime& runtime,
                                      std::string_view id);

}  // namespace quorbin::card
