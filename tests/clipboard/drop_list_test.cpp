#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "case_names.hpp"
#include "clipboard/drop_list.hpp"
#include "os/sim/desktop.hpp"
#include "os/win32.hpp"

namespace quorbin::clipboard {
namespace {

using Paths = std::optional<std::vector<std::string>>;

std::string header_of(bool wide, std::uint32_t offset) {
  os::DROPFILES header{offset, {0, 0}, os::FALSE, wide ? os::TRUE : os::FALSE};
  return std::string(reinterpret_cast<const char*>(&header), sizeof header);
}

// A DROPFILES header whose list starts at `offset`, then `list` as it is (its NULs included).
std::string block_of(bool wide, std::string_view list, std::uint32_t offset = sizeof(os::DROPFILES)) {
  std::string block = header_of(wide, offset);
  block.resize(offset, '\0');
  return block + std::string(list);
}

std::string wide_list(std::u16string_view units) {
  return std::string(reinterpret_cast<const char*>(units.data()), units.size() * 2);
}

struct DropCase {
  std::string name;
  std::string block;
  Paths paths;
};

class DropList : public ::testing::TestWithParam<DropCase> {
 protected:
  os::sim::Desktop desktop_;  // the ANSI code page is the simulated system's
};

TEST_P(DropList, ReadsThePathsOfTheBlock) { EXPECT_EQ(drop_list_paths(GetParam().block), GetParam().paths); }

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    Blocks, DropList,
    ::testing::Values(
        DropCase{"wide", block_of(true, wide_list(u"C:\\a\\one.txt\0D:\\caf\u00e9\0\0"sv)),
                 std::vector<std::string>{"C:\\a\\one.txt", "D:\\caf\u00e9"}},
        DropCase{"ansi", block_of(false, "C:\\a\\one.txt\0D:\\caf\xe9\0\0"sv),
                 std::vector<std::string>{"C:\\a\\one.txt", "D:\\caf\u00e9"}},
        DropCase{"wide list without its closing NUL", block_of(true, wide_list(u"C:\\a\0C:\\b\0"sv)),
                 std::vector<std::string>{"C:\\a", "C:\\b"}},
        DropCase{"wide path cut by the block's end", block_of(true, wide_list(u"C:\\a\0C:\\cut"sv)),
                 std::vector<std::string>{"C:\\a", "C:\\cut"}},
        DropCase{"ansi path cut by the block's end", block_of(false, "C:\\a\0C:\\cut"sv),
                 std::vector<std::string>{"C:\\a", "C:\\cut"}},
        DropCase{"what follows the closing NUL is not read", block_of(true, wide_list(u"C:\\a\0\0C:\\b\0\0"sv)),
                 std::vector<std::string>{"C:\\a"}},
        DropCase{"unpaired surrogate", block_of(true, wide_list(u"C:\\x\xd800y\0\0"sv)),
                 std::vector<std::string>{"C:\\x\uFFFDy"}},
        DropCase{"odd offset", block_of(true, wide_list(u"C:\\a\0\0"sv), sizeof(os::DROPFILES) + 1),
                 std::vector<std::string>{"C:\\a"}},
        DropCase{"empty list", block_of(true, wide_list(u"\0\0"sv)), std::nullopt},
        DropCase{"no list", block_of(false, ""), std::nullopt},
        DropCase{"offset beyond the block", header_of(true, 64), std::nullopt},
        DropCase{"shorter than its header", std::string(10, '\0'), std::nullopt}),
    quorbin::test::named_by([](const DropCase& c) { return c.name; }));

}  // namespace
}  // namespace quorbin::clipboard
