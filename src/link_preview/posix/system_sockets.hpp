#pragma once
// The system's socket API (getaddrinfo, inet_pton, inet_ntop and their types) as this platform
// declares it; the build puts this folder, or the Windows one beside it, on the include path.
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace quorbin::link_preview {

// getaddrinfo's error as text.
inline const char* address_error_text(int rc) { return gai_strerror(rc); }

}  // namespace quorbin::link_preview
