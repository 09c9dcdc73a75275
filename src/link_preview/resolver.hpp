#pragma once
// Name resolution for the link address guard, behind an interface so that tests can point names
// of their own at a local server while the system resolver serves the program.
#include <string>
#include <vector>

#include "link_preview/ip_address.hpp"
#include "util/error.hpp"

namespace quorbin::link_preview {

class Resolver {
 public:
  virtual ~Resolver() = default;
  // The addresses `host` resolves to for port 0. Blocks; called from any thread, several at once.
  virtual Result<std::vector<IpAddress>> resolve(const std::string& host) = 0;
};

// The system's resolver (getaddrinfo).
class SystemResolver final : public Resolver {
 public:
  Result<std::vector<IpAddress>> resolve(const std::string& host) override;
};

// The one system resolver of the process.
Resolver& system_resolver();

}  // namespace quorbin::link_preview
