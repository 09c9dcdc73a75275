#pragma once
// Wine runs these tests in the cross build but lacks a few behaviours of Windows. A case that
// depends on one is skipped there, with the reason, and still runs on the simulation.
#include <gtest/gtest.h>

namespace quorbin::os::testing {

// True inside Wine (its ntdll exports wine_get_version); always false on the simulation.
bool under_wine();

}  // namespace quorbin::os::testing

#define QUORBIN_SKIP_UNDER_WINE(reason) \
  if (::quorbin::os::testing::under_wine()) GTEST_SKIP() << "Wine: " << reason
