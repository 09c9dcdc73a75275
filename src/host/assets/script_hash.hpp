#pragma once
#include <string>
#include <string_view>

namespace quorbin::host {

// The content-security source for a script: "'sha256-" followed by the standard base64 of the
// SHA-256 digest of its served bytes, and a closing quote.
std::string script_hash(std::string_view served);

}  // namespace quorbin::host
