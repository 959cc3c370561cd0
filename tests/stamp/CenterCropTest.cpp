#include "raster/CenterCrop.h"

#include <gtest/gtest.h>

namespace quoralis {

// Rectangles in failure messages read as (left,top)-(right,bottom).
static void PrintTo(const TRect& r, std::ostream* os)
{
    *os << "(" << r.Left << "," << r.Top << ")-(" << r.Right << "," << r.Bottom << ")";
}

namespace {

struct CropCase {
    int width, height;
    TRect stamp; // the crop of the stamp's 580:330 shape
    TRect inset; // the crop of the inset's 544:295 shape
};

class CenterCropTest : public ::testing::TestWithParam<CropCase> {};

TEST_P(CenterCropTest, IsTheLargestCentredCropOfTheShape)
{
    const CropCase& c = GetParam();
    EXPECT_EQ(CenterCrop(c.width, c.height, 580, 330), c.stamp);
    EXPECT_EQ(CenterCrop(c.width, c.height, 544, 295), c.inset);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, CenterCropTest,
    ::testing::Values(
        CropCase{1000, 1000, {0, 216, 1000, 784}, {0, 229, 1000, 771}},
        CropCase{2000, 500, {561, 0, 1439, 500}, {539, 0, 1461, 500}},
        CropCase{640, 480, {0, 58, 640, 422}, {0, 66, 640, 413}},
        CropCase{580, 330, {0, 0, 580, 330}, {0, 8, 580, 322}},
        // Within a pixel of the stamp's shape, yet the full height is kept and a column goes.
        CropCase{1000, 568, {1, 0, 999, 568}, {0, 13, 1000, 555}},
        CropCase{1000, 569, {0, 0, 1000, 568}, {0, 13, 1000, 555}},
        // Extremes: both crops of a 2 × 100 picture keep only row 49; a picture one pixel wide
        // keeps one row rather than none; a single row keeps one column.
        CropCase{2, 100, {0, 49, 2, 50}, {0, 49, 2, 50}},
        CropCase{1, 100, {0, 49, 1, 50}, {0, 49, 1, 50}},
        CropCase{1, 1, {0, 0, 1, 1}, {0, 0, 1, 1}},
        CropCase{100, 1, {49, 0, 50, 1}, {49, 0, 50, 1}},
        CropCase{65500, 1, {32749, 0, 32750, 1}, {32749, 0, 32750, 1}},
        CropCase{1, 65500, {0, 32749, 1, 32750}, {0, 32749, 1, 32750}},
        CropCase{65500, 65500, {0, 14116, 65500, 51383}, {0, 14990, 65500, 50509}}));

} // namespace
} // namespace quoralis
