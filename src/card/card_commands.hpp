#pragma once
// Card commands (save, details, reveal) as plain functions of their already-read arguments and
// the application state. The copy commands, which also schedule the clipboard wipe, live with the
// clipboard writer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_state.hpp"
#include "host/events.hpp"
#include "util/error.hpp"

namespace quorbin::card {

struct SaveCardArgs {
  std::vector<std::string> source_ids;
  std::string number;
  std::string exp;
  std::string cvv;
  std::string holder;
  std::optional<std::string> label;
};

// What the page may show of a card: never the number or the CVV.
struct CardDetails {
  std::string id;
  std::string last4;
  std::string exp;
  std::string holder;
  std::optional<std::string> label;
  std::string brand;
  std::optional<std::string> bank;
  bool has_cvv = false;
};

// Stores a new card item and answers its id; its source items are then deleted for good.
Result<std::string> save_card(AppState& state, host::EventSink& app, const SaveCardArgs& args);
// None for an id that names no card.
Result<std::optional<CardDetails>> get_card(AppState& state, std::string_view id);
Result<std::string> reveal_card_number(AppState& state, std::string_view id);
Result<std::string> reveal_card_cvv(AppState& state, std::string_view id);

// {"id","last4","exp","holder","label","brand","bank","hasCvv"}, absent values as null.
std::string to_json(const CardDetails& details);

}  // namespace quorbin::card
