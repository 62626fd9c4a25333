#include "pictures/two_pass_scaling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pictures {

namespace {

using platform::Color;

constexpr std::uint32_t kWholeWeight = ScaleFilter::kWeightUnit * ScaleFilter::kWeightUnit;

// Rows of sums are held in whole blocks of this many, so that the loops over them have no
// remainder and the compiler turns them into vector instructions.
constexpr std::size_t kBlock = 16;

std::size_t inBlocks(std::size_t count) {
  return (count + kBlock - 1) / kBlock * kBlock;
}

// The source rows that the result rows read, each weighed along the columns: three channel sums
// per result column and, for a transparent picture, the weight of the covered pixels. They are
// kept in a ring as long as the widest row filter: the result rows read source rows in order.
class WeighedRows {
 public:
  WeighedRows(PictureRows& source, const ScaleFilter& columns, int capacity)
      : source_(source),
        columns_(columns),
        width_(columns.size()),
        sumsStride_(inBlocks(3 * static_cast<std::size_t>(width_))),
        coverageStride_(inBlocks(static_cast<std::size_t>(width_))),
        held_(static_cast<std::size_t>(capacity), -1),
        sums_(held_.size() * sumsStride_),
        coverage_(source.overWhite() != nullptr ? held_.size() * coverageStride_ : 0) {}

  // Source row y weighed: its channel sums, and its coverage (null for an opaque picture).
  std::pair<const std::uint16_t*, const std::uint16_t*> row(int y) {
    const std::size_t slot = static_cast<std::size_t>(y) % held_.size();
    if (held_[slot] != y) {
      weigh(y, slot);
      held_[slot] = y;
    }
    return {sums_.data() + slot * sumsStride_,
            coverage_.empty() ? nullptr : coverage_.data() + slot * coverageStride_};
  }

 private:
  void weigh(int y, std::size_t slot) {
    std::uint16_t* sums = sums_.data() + slot * sumsStride_;
    source_.draw(y);
    if (source_.overWhite() == nullptr)
      weighOpaque(source_.overBlack(), sums);
    else
      weighTransparent(source_.overBlack(), source_.overWhite(), sums,
                       coverage_.data() + slot * coverageStride_);
  }

  void weighOpaque(const Color* source, std::uint16_t* sums) const {
    for (int i = 0; i < width_; ++i) {
      const Color* p = source + columns_.first(i);
      const int* w = columns_.weights(i);
      std::uint32_t r = 0, g = 0, b = 0;
      for (int k = 0; k < columns_.count(i); ++k) {
        const auto wk = static_cast<std::uint32_t>(w[k]);
        r += ((p[k] >> 16) & 0xFFu) * wk;
        g += ((p[k] >> 8) & 0xFFu) * wk;
        b += (p[k] & 0xFFu) * wk;
      }
      sums[3 * i] = static_cast<std::uint16_t>(r);
      sums[3 * i + 1] = static_cast<std::uint16_t>(g);
      sums[3 * i + 2] = static_cast<std::uint16_t>(b);
    }
  }

  void weighTransparent(const Color* overBlack, const Color* overWhite, std::uint16_t* sums,
                        std::uint16_t* coverage) const {
    for (int i = 0; i < width_; ++i) {
      const int first = columns_.first(i);
      const int* w = columns_.weights(i);
      std::uint32_t r = 0, g = 0, b = 0, covered = 0;
      for (int k = 0; k < columns_.count(i); ++k) {
        const Color p = overBlack[first + k];
        if (p != overWhite[first + k]) continue;
        const auto wk = static_cast<std::uint32_t>(w[k]);
        r += ((p >> 16) & 0xFFu) * wk;
        g += ((p >> 8) & 0xFFu) * wk;
        b += (p & 0xFFu) * wk;
        covered += wk;
      }
      sums[3 * i] = static_cast<std::uint16_t>(r);
      sums[3 * i + 1] = static_cast<std::uint16_t>(g);
      sums[3 * i + 2] = static_cast<std::uint16_t>(b);
      coverage[i] = static_cast<std::uint16_t>(covered);
    }
  }

  PictureRows& source_;
  const ScaleFilter& columns_;
  int width_;
  std::size_t sumsStride_;
  std::size_t coverageStride_;
  std::vector<int> held_;  // the source row in each slot, -1 for none
  std::vector<std::uint16_t> sums_;
  std::vector<std::uint16_t> coverage_;
};

// One result row's sums: per column three channel sums and the covered weight, in 1/65536.
struct RowSums {
  explicit RowSums(int width)
      : width(static_cast<std::size_t>(width)),
        channels(inBlocks(3 * this->width)),
        coverage(inBlocks(this->width)) {}
  std::size_t width;
  std::vector<std::uint32_t> channels;
  std::vector<std::uint32_t> coverage;
};

// Sets `sums` to `weight` times a weighed row's, or adds that to them; both hold whole blocks.
void weighInto(std::vector<std::uint32_t>& sums, const std::uint16_t* __restrict row,
               std::uint32_t weight, bool first) {
  std::uint32_t* __restrict sum = sums.data();
  if (first)
    for (std::size_t at = 0; at < sums.size(); at += kBlock)
      for (std::size_t k = 0; k < kBlock; ++k) sum[at + k] = weight * row[at + k];
  else
    for (std::size_t at = 0; at < sums.size(); at += kBlock)
      for (std::size_t k = 0; k < kBlock; ++k) sum[at + k] += weight * row[at + k];
}

void weighRows(WeighedRows& weighed, const ScaleFilter& rows, int j, RowSums& sums) {
  for (int b = 0; b < rows.count(j); ++b) {
    const auto wy = static_cast<std::uint32_t>(rows.weight(j, b));
    const auto [channels, coverage] = weighed.row(rows.first(j) + b);
    weighInto(sums.channels, channels, wy, b == 0);
    if (coverage != nullptr) weighInto(sums.coverage, coverage, wy, b == 0);
  }
}

std::uint8_t rounded(std::uint32_t sum) {
  return static_cast<std::uint8_t>((sum + kWholeWeight / 2) >> 16);
}

void writeOpaqueRow(const RowSums& sums, Color* colours) {
  for (std::size_t i = 0; i < sums.width; ++i)
    colours[i] = platform::rgb(rounded(sums.channels[3 * i]), rounded(sums.channels[3 * i + 1]),
                               rounded(sums.channels[3 * i + 2]));
}

void writeTransparentRow(const RowSums& sums, Color* colours, std::uint8_t* coverage) {
  for (std::size_t i = 0; i < sums.width; ++i) {
    const std::uint32_t covered = sums.coverage[i];
    const std::uint32_t* c = &sums.channels[3 * i];
    if (covered == 0)
      colours[i] = 0;
    else if (covered == kWholeWeight)
      colours[i] = platform::rgb(rounded(c[0]), rounded(c[1]), rounded(c[2]));
    else
      colours[i] = platform::rgb(static_cast<std::uint8_t>(c[0] / covered),
                                 static_cast<std::uint8_t>(c[1] / covered),
                                 static_cast<std::uint8_t>(c[2] / covered));
    coverage[i] = static_cast<std::uint8_t>(std::min(255u, covered >> 8));
  }
}

}  // namespace

void scaleInTwoPasses(PictureRows& source, const ScaleFilter& columns, const ScaleFilter& rows,
                      ScaledPixels& result) {
  WeighedRows weighed(source, columns, std::max(1, rows.widest()));
  RowSums sums(columns.size());
  const std::size_t width = static_cast<std::size_t>(columns.size());
  for (int j = 0; j < rows.size(); ++j) {
    weighRows(weighed, rows, j, sums);
    Color* colours = result.colours.data() + j * width;
    if (result.coverage.empty())
      writeOpaqueRow(sums, colours);
    else
      writeTransparentRow(sums, colours, result.coverage.data() + j * width);
  }
}

}  // namespace pictures
