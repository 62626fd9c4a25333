#pragma once

#include "pictures/picture_rows.h"
#include "pictures/scale_filter.h"
#include "pictures/smooth_scaling.h"

namespace pictures {

// Scales a picture's rows into `result` (whose area and pixel vectors are sized by the caller)
// with the filters of its columns (counted from the rows' first column) and rows, one axis after
// the other: each source row that a result
// row reads is weighed along its columns once, into sums kept whole (a level times the weight
// unit fits 16 bits), and each result row is weighed from the few of those its filter reads. So a
// pixel's sums are exactly those of weighing its source pixels by the product of their two
// weights, rounded once at the end: a wholly covered pixel to the nearest level, a partly covered
// one down to its covered pixels' mean.
void scaleInTwoPasses(PictureRows& source, const ScaleFilter& columns, const ScaleFilter& rows,
                      ScaledPixels& result);

}  // namespace pictures
