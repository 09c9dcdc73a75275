#pragma once
// The data of a vault item: a saved card or account as compact JSON, its secret fields protected
// for the current Windows user and kept as base64 text, everything else in clear.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "util/error.hpp"
#include "util/json_reader.hpp"

namespace quorbin::card {

struct CardPayload {
  std::string number_enc_b64;
  std::string last4;
  std::string exp;
  // Empty for a card saved without a CVV.
  std::string cvv_enc_b64;
  std::string holder;
  std::optional<std::string> label;
  std::string brand;
  std::optional<std::string> bank;
};

struct CredentialPayload {
  std::string login;
  std::optional<std::string> label;
  std::string password_enc_b64;
};

constexpr auto json_record(json::Tag<CardPayload>) {
  return json::record("CardPayload", json::required("number_enc_b64", &CardPayload::number_enc_b64),
                      json::required("last4", &CardPayload::last4), json::required("exp", &CardPayload::exp),
                      json::required("cvv_enc_b64", &CardPayload::cvv_enc_b64),
                      json::required("holder", &CardPayload::holder), json::optional("label", &CardPayload::label),
                      json::required("brand", &CardPayload::brand), json::optional("bank", &CardPayload::bank));
}

constexpr auto json_record(json::Tag<CredentialPayload>) {
  return json::record("CredentialPayload", json::required("login", &CredentialPayload::login),
                      json::optional("label", &CredentialPayload::label),
                      json::required("password_enc_b64", &CredentialPayload::password_enc_b64));
}

// Compact JSON, keys in declaration order, an absent label or bank written as null.
std::string serialize_card_payload(const CardPayload& payload);
std::string serialize_credential_payload(const CredentialPayload& payload);

// Strict: one object (or the array of its values) with only white space around it; unknown keys
// are skipped, a repeated key or a missing required one refused. The error is the JSON reader's
// text; nothing is logged.
Result<CardPayload> parse_card_payload(std::span<const std::uint8_t> data);
Result<CredentialPayload> parse_credential_payload(std::span<const std::uint8_t> data);

// What the history shows of a vault item; it never holds a secret.
// "{label or brand} · •••• {last4}"
std::string card_preview(const std::optional<std::string>& label, std::string_view brand, std::string_view last4);
// "{label} · {login}", or the login alone without a label.
std::string credential_preview(const std::optional<std::string>& label, std::string_view login);

}  // namespace quorbin::card
