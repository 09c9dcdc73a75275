#pragma once
// One toast of the notification window, in the page's logical pixels relative to the window's
// top-left corner; the window's mouse-sensitive region is built from these.
#include "util/error.hpp"
#include "util/json_reader.hpp"

namespace quorbin::commands {

struct CardRect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
};

// Any JSON number, integer or not.
struct NumberKind {
  using value_type = double;
  Result<void> read(json::Parser& parser, double& out) const;
};

constexpr auto json_record(json::Tag<CardRect>) {
  return json::record("CardRect", json::required("x", &CardRect::x, NumberKind{}),
                      json::required("y", &CardRect::y, NumberKind{}), json::required("w", &CardRect::w, NumberKind{}),
                      json::required("h", &CardRect::h, NumberKind{}));
}

}  // namespace quorbin::commands
