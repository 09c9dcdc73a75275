#pragma once
// Wine runs these tests in the cross build but lacks a few behaviours of Windows. A case that
// depends on one is skipped there as a whole only when it checks nothing else; otherwise only the
// assertion or the rows where Wine differs are left out, with the reason, and the rest of the case
// runs there too. Everything still runs on the simulation.
#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

namespace quorbin::os::testing {

// True inside Wine (its ntdll exports wine_get_version); always false on the simulation.
bool under_wine();

// The system's ANSI code page (GetACP); the simulated system's is Windows-1252.
unsigned ansi_code_page();

// True inside Wine, where the check it guards is left out; the reason goes to the test's output.
//   if (!wine_differs("...")) { EXPECT_EQ(...); }
inline bool wine_differs(std::string_view reason) {
  if (!under_wine()) return false;
  std::printf("Wine: %.*s\n", static_cast<int>(reason.size()), reason.data());
  return true;
}

// Whether checks that read or write CP_ACP or CF_TEXT can run: they assume Windows-1252, which a
// system set to another language does not use. When they cannot, the code page goes to the output.
inline bool ansi_is_1252() {
  unsigned code_page = ansi_code_page();
  if (code_page == 1252) return true;
  std::printf("ANSI code page %u: the checks that assume 1252 are left out\n", code_page);
  return false;
}

}  // namespace quorbin::os::testing

#define QUORBIN_SKIP_UNDER_WINE(reason) \
  if (::quorbin::os::testing::under_wine()) GTEST_SKIP() << "Wine: " << reason
