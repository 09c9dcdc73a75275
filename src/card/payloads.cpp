#include "card/payloads.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "card/json_fields.hpp"
#include "util/json_writer.hpp"

namespace quorbin::card {
namespace {

std::string_view as_text(std::span<const std::uint8_t> data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

}  // namespace

std::string serialize_card_payload(const CardPayload& payload) {
  nlohmann::ordered_json out;
  out["number_enc_b64"] = payload.number_enc_b64;
  out["last4"] = payload.last4;
  out["exp"] = payload.exp;
  out["cvv_enc_b64"] = payload.cvv_enc_b64;
  out["holder"] = payload.holder;
  out["label"] = optional_text_json(payload.label);
  out["brand"] = payload.brand;
  out["bank"] = optional_text_json(payload.bank);
  return json::write_compact(out);
}

std::string serialize_credential_payload(const CredentialPayload& payload) {
  nlohmann::ordered_json out;
  out["login"] = payload.login;
  out["label"] = optional_text_json(payload.label);
  out["password_enc_b64"] = payload.password_enc_b64;
  return json::write_compact(out);
}

Result<CardPayload> parse_card_payload(std::span<const std::uint8_t> data) {
  return json::read<CardPayload>(as_text(data));
}

Result<CredentialPayload> parse_credential_payload(std::span<const std::uint8_t> data) {
  return json::read<CredentialPayload>(as_text(data));
}

std::string card_preview(const std::optional<std::string>& label, std::string_view brand, std::string_view last4) {
  return fmt::format("{} · •••• {}", label ? std::string_view(*label) : brand, last4);
}

std::string credential_preview(const std::optional<std::string>& label, std::string_view login) {
  return label ? fmt::format("{} · {}", *label, login) : std::string(login);
}

}  // namespace quorbin::card
