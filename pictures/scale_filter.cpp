#include "pictures/scale_filter.h"

#include <algorithm>
#include <cstdint>

namespace pictures {

ScaleFilter::ScaleFilter(int from, int to, int sourceLength, int numerator, int denominator) {
  pixels_.reserve(static_cast<std::size_t>(std::max(0, to - from)));
  for (int i = from; i < to; ++i) {
    if (numerator >= denominator)
      addBilinear(i, sourceLength, numerator, denominator);
    else
      addAreaAverage(i, sourceLength, numerator, denominator);
  }
}

// Sampled at the pixel's centre, (i + 1/2) · d / n − 1/2 in the source, in 1/256 of a source
// pixel, and kept inside the picture.
void ScaleFilter::addBilinear(int i, int sourceLength, int numerator, int denominator) {
  const std::int64_t position =
      (static_cast<std::int64_t>(2 * i + 1) * denominator * kWeightUnit) / (2 * numerator) -
      kWeightUnit / 2;
  int first = static_cast<int>(position / kWeightUnit);
  int weight = static_cast<int>(position % kWeightUnit);
  if (position < 0) first = weight = 0;
  if (first >= sourceLength - 1) {
    first = sourceLength - 1;
    weight = 0;
  }
  const int weights[] = {kWeightUnit - weight, weight};
  add(first, std::span(weights, weight == 0 ? 1 : 2));
}

// Result pixel i covers the source's [i · d / n, (i + 1) · d / n); counted in 1/n of a source
// pixel, that is [i · d, (i + 1) · d), where source pixel j spans [j · n, (j + 1) · n). A pixel
// that the rounded size puts past the picture's end averages what it still covers, or repeats
// the last source pixel.
void ScaleFilter::addAreaAverage(int i, int sourceLength, int numerator, int denominator) {
  const std::int64_t start = static_cast<std::int64_t>(i) * denominator;
  const std::int64_t end =
      std::min(start + denominator, static_cast<std::int64_t>(sourceLength) * numerator);
  if (end <= start) {
    const int whole[] = {kWeightUnit};
    add(sourceLength - 1, whole);
    return;
  }
  const int first = static_cast<int>(start / numerator);
  const int last = static_cast<int>((end - 1) / numerator);
  std::vector<int> weights;
  int given = 0;
  for (int j = first; j <= last; ++j) {
    const std::int64_t overlap = std::min(end, static_cast<std::int64_t>(j + 1) * numerator) -
                                 std::max(start, static_cast<std::int64_t>(j) * numerator);
    const int w = static_cast<int>((overlap * kWeightUnit + (end - start) / 2) / (end - start));
    weights.push_back(w);
    given += w;
  }
  // Rounding's remainder goes to the largest share, so that the weights add up exactly.
  *std::max_element(weights.begin(), weights.end()) += kWeightUnit - given;
  add(first, weights);
}

void ScaleFilter::add(int first, std::span<const int> weights) {
  pixels_.push_back({first, static_cast<int>(weights.size()), static_cast<int>(weights_.size())});
  weights_.insert(weights_.end(), weights.begin(), weights.end());
}

int ScaleFilter::widest() const {
  int widest = 0;
  for (const Pixel& p : pixels_) widest = std::max(widest, p.count);
  return widest;
}

int ScaleFilter::lowest() const {
  int low = pixels_.empty() ? 0 : pixels_.front().first;
  for (const Pixel& p : pixels_) low = std::min(low, p.first);
  return low;
}

int ScaleFilter::highest() const {
  int high = 0;
  for (const Pixel& p : pixels_) high = std::max(high, p.first + p.count);
  return high;
}

void ScaleFilter::shiftSource(int origin) {
  for (Pixel& p : pixels_) p.first -= origin;
}

}  // namespace pictures
