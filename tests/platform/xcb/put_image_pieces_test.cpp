#include "platform/xcb/put_image_pieces.h"

#include <gtest/gtest.h>

namespace platform::xcb {
namespace {

// Every pixel of `r` is in exactly one piece, and every piece's request fits.
void expectExactCover(const Rect& r, const std::vector<Rect>& pieces, std::size_t maxBytes,
                      std::size_t bpp, std::size_t pad) {
  std::vector<int> hits(static_cast<std::size_t>(r.width * r.height), 0);
  for (const Rect& p : pieces) {
    ASSERT_TRUE(r.covers(p));
    EXPECT_LE(putImageHeaderBytes + paddedRowBytes(p.width, bpp, pad) * p.height, maxBytes);
    for (int y = p.top; y < p.bottom(); ++y)
      for (int x = p.left; x < p.right(); ++x) ++hits[(y - r.top) * r.width + (x - r.left)];
  }
  for (int h : hits) ASSERT_EQ(h, 1);
}

TEST(PutImagePiecesTest, PiecesCoverTheRectangleAndFitTheRequestLimit) {
  struct Case {
    Rect r;
    std::size_t maxBytes;
    std::size_t bpp;
    std::size_t pad;
    std::size_t pieces;
  };
  const Case cases[] = {
      {{0, 0, 633, 466}, 16 << 20, 32, 32, 1},  // big requests: one piece
      {{10, 20, 633, 466}, 262140, 32, 32, 5},  // 103 rows of 2532 bytes a piece
      {{0, 0, 633, 466}, 262140, 16, 32, 3},    // 16-bit rows padded to 1268 bytes: 206 a piece
      {{5, 5, 3, 7}, putImageHeaderBytes + 16, 32, 32, 7},  // one row a piece
      // Rows cut across into 16 px: six pieces a row, and the last 4 px of both rows in one.
      {{0, 0, 100, 2}, putImageHeaderBytes + 64, 32, 32, 13},
      {{0, 0, 0, 10}, 262140, 32, 32, 0},  // empty
  };
  for (const Case& c : cases) {
    const auto pieces = putImagePieces(c.r, c.maxBytes, c.bpp, c.pad);
    EXPECT_EQ(pieces.size(), c.pieces) << c.r.width << "x" << c.r.height << " in " << c.maxBytes;
    expectExactCover(c.r, pieces, c.maxBytes, c.bpp, c.pad);
  }
}

TEST(PutImagePiecesTest, RowsArePaddedToTheScanlinePad) {
  EXPECT_EQ(paddedRowBytes(633, 32, 32), 2532U);
  EXPECT_EQ(paddedRowBytes(633, 16, 32), 1268U);
  EXPECT_EQ(paddedRowBytes(633, 8, 32), 636U);
  EXPECT_EQ(paddedRowBytes(633, 24, 8), 1899U);
}

}  // namespace
}  // namespace platform::xcb
