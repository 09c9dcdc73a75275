#include "bridge/ws_client.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>

namespace quorbin::bridge_testing {

WsClient::WsClient(std::uint16_t port, const std::string& target, const std::vector<std::string>& headers) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ADD_FAILURE() << "cannot connect: " << std::strerror(errno);
    return;
  }
  std::string request = "GET " + target + " HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
  for (const auto& header : headers) request += header + "\r\n";
  request += "\r\n";
  ::send(fd_, request.data(), request.size(), MSG_NOSIGNAL);
  std::string answer;
  char chunk[4096];
  while (answer.find("\r\n\r\n") == std::string::npos) {
    ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    answer.append(chunk, static_cast<std::size_t>(n));
  }
  auto end = answer.find("\r\n\r\n");
  if (answer.size() > 12) status_ = std::stoi(answer.substr(9, 3));
  if (end == std::string::npos) return;
  pending_ = answer.substr(end + 4);
  if (status_ != 101) {
    // Refusals say how long their body is; read it whole.
    auto length_at = answer.find("Content-Length: ");
    std::size_t length = length_at < end ? std::stoul(answer.substr(length_at + 16)) : 0;
    while (pending_.size() < length) {
      ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
      if (n <= 0) break;
      pending_.append(chunk, static_cast<std::size_t>(n));
    }
    body_ = pending_;
  }
}

WsClient::~WsClient() {
  if (fd_ >= 0) ::close(fd_);
}

bool WsClient::send_text(const std::string& text) { return send_frame(0x1, text); }

bool WsClient::send_binary(const std::string& bytes) { return send_frame(0x2, bytes); }

bool WsClient::send_frame(int opcode, const std::string& text) {
  std::string frame;
  frame += static_cast<char>(0x80 | opcode);
  const std::size_t n = text.size();
  if (n < 126) {
    frame += static_cast<char>(0x80 | n);
  } else if (n <= 0xFFFF) {
    frame += static_cast<char>(0x80 | 126);
    frame += static_cast<char>(n >> 8);
    frame += static_cast<char>(n & 0xFF);
  } else {
    frame += static_cast<char>(0x80 | 127);
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((n >> shift) & 0xFF);
  }
  const char mask[4] = {0x12, 0x34, 0x56, 0x78};
  frame.append(mask, 4);
  std::size_t header = frame.size();
  frame += text;
  for (std::size_t i = 0; i < n; ++i) frame[header + i] = static_cast<char>(frame[header + i] ^ mask[i % 4]);
  std::size_t sent = 0;
  while (sent < frame.size()) {
    ssize_t k = ::send(fd_, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
    if (k <= 0) return false;  // the server may close while a large frame is still going out
    sent += static_cast<std::size_t>(k);
  }
  return true;
}

bool WsClient::read_exact(char* out, std::size_t n) {
  std::size_t have = std::min(n, pending_.size());
  std::memcpy(out, pending_.data(), have);
  pending_.erase(0, have);
  while (have < n) {
    ssize_t k = ::recv(fd_, out + have, n - have, 0);
    if (k <= 0) return false;
    have += static_cast<std::size_t>(k);
  }
  return true;
}

std::optional<Frame> WsClient::read() {
  // A message may come in fragments: the first names the kind, the last has the FIN bit.
  Frame message;
  for (bool first = true;; first = false) {
    unsigned char head[2];
    if (!read_exact(reinterpret_cast<char*>(head), 2)) return std::nullopt;
    std::uint64_t length = head[1] & 0x7F;
    int extra = length == 126 ? 2 : length == 127 ? 8 : 0;
    if (extra) {
      unsigned char bytes[8];
      if (!read_exact(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(extra))) return std::nullopt;
      length = 0;
      for (int i = 0; i < extra; ++i) length = (length << 8) | bytes[i];
    }
    if (first) message.opcode = head[0] & 0x0F;
    const std::size_t at = message.payload.size();
    message.payload.resize(at + length);
    if (!read_exact(message.payload.data() + at, length)) return std::nullopt;
    if (head[0] & 0x80) return message;
  }
}

std::string WsClient::read_text() {
  auto frame = read();
  if (!frame || frame->opcode != 1) {
    ADD_FAILURE() << "expected a text frame";
    return {};
  }
  return frame->payload;
}

bool WsClient::closed_by_server() {
  auto frame = read();
  return !frame || frame->opcode == 8;
}

}  // namespace quorbin::bridge_testing
