#pragma once
// Winsock's declarations of the socket API the link preview uses (getaddrinfo, inet_pton,
// inet_ntop and their types); the cross build puts this folder on the include path. Winsock is
// started by the bridge's networking before any link preview runs.
#include <winsock2.h>
#include <ws2tcpip.h>

namespace quorbin::link_preview {

// getaddrinfo's error as text: the wide gai_strerror of a Unicode build would not be.
inline const char* address_error_text(int rc) { return gai_strerrorA(rc); }

}  // namespace quorbin::link_preview
