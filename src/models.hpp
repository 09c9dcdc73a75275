#pragma once
#include <cstdint>

namespace quorbin {

enum class ContentType : std::uint8_t { PlainText, RichText, Html, Image, Url, FileUrl, Color, Email, Credential, Card, Unknown };

}  // namespace quorbin
