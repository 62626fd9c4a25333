#pragma once

#include <string>
#include <vector>

#include "asset_check/asset_catalogue.h"
#include "platform/color.h"

namespace asset_check {

// Collects the faults of one asset, each a line beginning with its window and control.
class AssetFaults {
 public:
  explicit AssetFaults(const CatalogueEntry& entry)
      : prefix_(std::string(entry.window) + " " + std::string(entry.control) + ": ") {}

  void add(const std::string& fault) { lines_.push_back(prefix_ + fault); }
  bool empty() const { return lines_.empty(); }
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  std::string prefix_;
  std::vector<std::string> lines_;
};

// "450 × 453"
inline std::string sizeText(long width, long height) {
  return std::to_string(width) + " × " + std::to_string(height);
}

// "(0, 128, 255)"
inline std::string colourText(platform::Color c) {
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "(" + std::string&&.
  std::string text = "(";
  text += std::to_string(platform::redOf(c));
  text += ", ";
  text += std::to_string(platform::greenOf(c));
  text += ", ";
  text += std::to_string(platform::blueOf(c));
  text += ")";
  return text;
}

}  // namespace asset_check
