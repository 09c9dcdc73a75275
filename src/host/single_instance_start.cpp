#include <cstdlib>

#include "host/single_instance.hpp"

namespace quorbin::host {

Result<std::unique_ptr<SingleInstance>> start_single_instance(const SingleInstanceOptions& options,
                                                              const Handover& self,
                                                              HandoverCallback on_second_start) {
  auto claim = claim_single_instance(options, self, std::move(on_second_start));
  if (!claim) return std::unexpected(claim.error());
  if (claim->handed_over()) std::exit(0);
  return std::move(claim->instance);
}

}  // namespace quorbin::host
