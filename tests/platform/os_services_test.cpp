/*
 * Tests three small operating-system helpers: finding the running program's path, lowering UTF-8
 * text, and finding the whole memory pages inside a block. The lower-casing tests also guard the
 * process around the call, whose locale must neither matter nor change.
 */
#include <gtest/gtest.h>
#include <locale.h>

#include <clocale>
#include <cstdint>
#include <filesystem>

#include "platform/os/executable_path.h"
#include "platform/os/text_case.h"
#include "platform/os/whole_pages.h"

namespace platform {
namespace {

TEST(ExecutablePathTest, NamesTheRunningTestProgram) {
  const std::filesystem::path path = executablePath();
  ASSERT_TRUE(path.is_absolute()) << path;
  // Ties the test to the name of its own binary: renaming that target means changing this string.
  // The stem leaves out an extension such as .exe.
  EXPECT_EQ(path.stem(), "platform_tests");
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(LowerCaseTest, LowersEveryLetterWhateverTheUsersLanguage) {
  // The program's own locale is the "C" one, whose case table knows ASCII only.
  ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  // In the ill-formed case \303 opens a two-byte character but B follows it, and \200 continues
  // nothing.
  const struct {
    const char* text;
    const char* lowered;
  } cases[] = {
      {"REPAIR 6630", "repair 6630"},
      {"RÉPARER ÀÜÅ", "réparer àüå"},
      {"ŁÓDŹ ŐŰ", "łódź őű"},
      {"ΣΧΈΔΙΟ", "σχέδιο"},
      {"ЖУК", "жук"},
      {"\xC8\xBA", "\xE2\xB1\xA5"},              // U+023A: lowered, it takes three bytes
      {"\xF0\x90\x90\x81", "\xF0\x90\x90\xA9"},  // U+10401, past the 16-bit range
      {"修理 ½ ß", "修理 ½ ß"},                  // nothing to lower
      {"A\377\303B\200É", "a\377\303b\200é"},    // ill-formed bytes kept, the rest lowered
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(lowerCase(c.text), c.lowered) << c.text;
}

TEST(LowerCaseTest, LeavesTheThreadsLocaleAsItWas) {
  // A zero argument asks for the thread's locale without setting one.
  const locale_t before = uselocale(static_cast<locale_t>(0));
  EXPECT_EQ(lowerCase("É"), "é");
  EXPECT_EQ(uselocale(static_cast<locale_t>(0)), before);
}

TEST(WholePagesTest, LeavesOutThePagesABlockSharesWithItsNeighbours) {
  constexpr std::size_t page = 4096;
  struct Case {
    const char* what;
    std::uintptr_t start;
    std::size_t bytes;
    std::uintptr_t firstPage;
    std::size_t wholeBytes;
  };
  // In the second case the block runs from 8193 to 20481. The first boundary inside it is 12288
  // and the last 20480, which leaves two pages. A block holding no whole page gives a null start
  // and zero bytes, even when it crosses a boundary.
  const Case cases[] = {
      {"exactly two pages", 2 * page, 2 * page, 2 * page, 2 * page},
      {"starts inside a page", 2 * page + 1, 3 * page, 3 * page, 2 * page},
      {"ends inside a page", 2 * page, 2 * page + page / 2, 2 * page, 2 * page},
      {"inside one page", 2 * page + 8, 100, 0, 0},
      {"across one boundary only", 3 * page - 8, 16, 0, 0},
      {"empty", 2 * page, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const WholePages pages =
        wholePagesInside(reinterpret_cast<const void*>(c.start), c.bytes, page);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pages.start), c.firstPage) << c.what;
    EXPECT_EQ(pages.bytes, c.wholeBytes) << c.what;
  }
}

}  // namespace
}  // namespace platform
