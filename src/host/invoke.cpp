#include "host/invoke.hpp"

#include <nlohmann/json.hpp>

#include "util/crash.hpp"

namespace quorbin::host {

Responder::Responder(Responder&& other) noexcept : send_(std::move(other.send_)) { other.send_ = nullptr; }

Responder& Responder::operator=(Responder&& other) noexcept {
  if (this != &other) {
    if (send_) answer({false, json_string("the command was replaced before it answered")});
    send_ = std::move(other.send_);
    other.send_ = nullptr;
  }
  return *this;
}

Responder::~Responder() {
  if (send_) answer({false, json_string("the command ended without an answer")});
}

void Responder::resolve(std::string json) { answer({true, std::move(json)}); }
void Responder::reject(std::string json) { answer({false, std::move(json)}); }

void Responder::answer(Reply reply) {
  if (!send_) crash("an invoke was answered twice");
  auto send = std::move(send_);
  send_ = nullptr;
  send(std::move(reply));
}

std::string json_string(std::string_view text) { return nlohmann::json(text).dump(); }

}  // namespace quorbin::host
