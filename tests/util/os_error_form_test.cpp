#include <gtest/gtest.h>

#include "util/os_error_form.hpp"

namespace quorbin::util {
namespace {

TEST(OsErrorForm, NamesTheCodeAndTheSystemsTextWithoutItsLineEnd) {
  EXPECT_EQ(os_error_form(32, u"The process cannot access the file because it is in use. \r\n"),
            "OSError (32): The process cannot access the file because it is in use.");
  EXPECT_EQ(os_error_form(2, u"Не удается найти указанный файл.\r\n"), "OSError (2): Не удается найти указанный файл.");
  EXPECT_EQ(os_error_form(0x80070020, u"\r\n"), "OSError (2147942432): Unknown error 0x80070020");
}

}  // namespace
}  // namespace quorbin::util
