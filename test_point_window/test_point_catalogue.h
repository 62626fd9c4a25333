#pragma once

#include <array>
#include <string_view>

inline constexpr int kTestPointCount = 14;

// One model button of the test-point window and the photograph it raises.
struct TTestPointEntry {
  int button;                // Button<button>: 15 for the top row, else the row number
  std::string_view caption;  // the handset models of the photograph
  int row;                   // 1 … 14, from the top of the column
  int tabOrder;              // place among the column's buttons in keyboard order
  int frame;                 // Panel<frame> of the photograph stack, holding Image<frame>

  constexpr int left() const { return 8; }
  constexpr int top() const { return 8 + 32 * (row - 1); }
  constexpr int width() const { return 97; }
  constexpr int height() const { return 25; }
};

// The model buttons in creation order: "5500" first, "5200 5300" (top row) last.
extern const std::array<TTestPointEntry, kTestPointCount> kTestPoints;
