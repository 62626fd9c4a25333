#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "platform/os/executable_path.h"
#include "platform/os/whole_pages.h"

namespace platform {
namespace {

TEST(ExecutablePathTest, NamesTheRunningTestProgram) {
  const std::filesystem::path path = executablePath();
  ASSERT_TRUE(path.is_absolute()) << path;
  EXPECT_EQ(path.stem(), "platform_tests");
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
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
