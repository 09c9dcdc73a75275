#pragma once
// The subset of the Windows API that the program calls, declared by us with Windows' names,
// argument order, return conventions and constants. On Windows these forward to the real calls
// (os/win); elsewhere the simulated desktop in os/sim answers them.
#include <cstddef>
#include <cstdint>

namespace quorbin::os {

using BOOL = int;
using BYTE = std::uint8_t;
using PBYTE = BYTE*;
using DWORD = std::uint32_t;
using SIZE_T = std::size_t;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// bcryptprimitives: fills the buffer with random bytes from the system's generator. Documented
// to always return TRUE.
BOOL ProcessPrng(PBYTE pbData, SIZE_T cbData);

}  // namespace quorbin::os
