#include "toolkit/reading_order.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Rect;
using toolkit::readingOrder;

namespace {

struct Case {
  const char* what;
  std::vector<Rect> places;
  std::vector<std::size_t> order;
};

class ReadingOrderTest : public testing::TestWithParam<Case> {};

}  // namespace

TEST_P(ReadingOrderTest, TakesThePlacesAsASightedReaderDoes) {
  EXPECT_EQ(readingOrder(GetParam().places), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReadingOrderTest,
    testing::Values(
        Case{
            "lines given bottom up", {{0, 40, 50, 10}, {0, 20, 50, 10}, {0, 0, 50, 10}}, {2, 1, 0}},
        Case{"one line, right to left given", {{60, 0, 50, 10}, {0, 2, 50, 10}}, {1, 0}},
        // A heading and a list on the right, an address and a photograph on the left beside the
        // list, a footer across both: the list is read whole.
        Case{"a list beside a column, under its heading, over a footer",
             {{200, 0, 100, 20},    // 0 heading
              {200, 30, 80, 20},    // 1 first of the list
              {10, 55, 120, 15},    // 2 address, level with the list's second line
              {200, 50, 80, 20},    // 3
              {200, 70, 80, 20},    // 4
              {30, 75, 60, 80},     // 5 photograph
              {20, 170, 260, 20}},  // 6 footer
             {2, 5, 0, 1, 3, 4, 6}},
        // Rows of a label and its field are read row by row.
        Case{"labels beside their fields",
             {{100, 0, 80, 20}, {0, 0, 60, 20}, {100, 30, 80, 20}, {0, 30, 60, 20}},
             {1, 0, 3, 2}},
        Case{"overlapping both ways, by the top-left corner",
             {{10, 10, 50, 50}, {0, 0, 50, 50}, {20, 0, 50, 50}},
             {1, 2, 0}},
        Case{"nothing", {}, {}}),
    [](const testing::TestParamInfo<Case>& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });
