#pragma once

#include <span>
#include <vector>

namespace pictures {

// Which source pixels make each pixel of a scaled picture along one axis, and by what weight:
// a bilinear sample at the pixel's centre when enlarging (or at scale 1), the average of the
// source area the pixel covers when shrinking. Each pixel's weights add up to kWeightUnit.
class ScaleFilter {
 public:
  static constexpr int kWeightUnit = 256;

  // The pixels [from, to) of an axis of `sourceLength` pixels scaled by numerator / denominator.
  ScaleFilter(int from, int to, int sourceLength, int numerator, int denominator);

  int size() const { return static_cast<int>(pixels_.size()); }
  // The first source pixel of result pixel `i` (counted from `from`) and how many follow it.
  int first(int i) const { return pixels_[i].first; }
  int count(int i) const { return pixels_[i].count; }
  // The weight of source pixel first(i) + k.
  int weight(int i, int k) const { return weights_[pixels_[i].offset + k]; }
  // The weights of result pixel i, count(i) of them.
  const int* weights(int i) const { return weights_.data() + pixels_[i].offset; }
  // The most source pixels any result pixel reads.
  int widest() const;

  // The source pixels [lowest, highest) that the filter reads.
  int lowest() const;
  int highest() const;
  // The filter with every source index less `origin`, for reading a part cut from the source.
  void shiftSource(int origin);

 private:
  struct Pixel {
    int first;
    int count;
    int offset;  // into weights_
  };
  void addBilinear(int i, int sourceLength, int numerator, int denominator);
  void addAreaAverage(int i, int sourceLength, int numerator, int denominator);
  void add(int first, std::span<const int> weights);

  std::vector<Pixel> pixels_;
  std::vector<int> weights_;
};

}  // namespace pictures
