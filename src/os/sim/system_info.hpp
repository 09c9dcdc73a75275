#pragma once
// The version and locale the simulated system reports, set through the control API. Their leaf
// lock is never held while another lock is taken.
namespace quorbin::os::sim {

// Back to Windows 10 22H2 (10.0.19045) in "en-US".
void reset_system_info();

}  // namespace quorbin::os::sim
