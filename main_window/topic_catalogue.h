#pragma once

#include <array>
#include <string_view>

inline constexpr int kTopicCount = 60;
inline constexpr int kTopicsPerPage = 22;

// One repair topic: a radio button on a topic page, a diagram frame and its picture, bound by
// one number.
struct TTopicEntry {
  int number;                // 1 … 60: RadioButton<N>, Panel<N>, Image<N>
  int page;                  // 1 … 3: TopicPage<page>
  int row;                   // 1 … 22, counted from the top of the page
  std::string_view caption;  // the radio button's caption
  int width;                 // the radio button's width

  // Geometry on the page, the same rule for every topic.
  constexpr int left() const { return 8; }
  constexpr int top() const { return 8 + 16 * (row - 1); }
  constexpr int height() const { return 17; }
  constexpr int tabOrder() const { return row - 1; }
};

// The 60 topics in number order.
extern const std::array<TTopicEntry, kTopicCount> kTopics;
