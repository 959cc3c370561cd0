// Sizing a surface keeps its pixels in place and makes new ones white.
#include "raster/TBitmap.h"

#include "tests/support/TestData.h"

#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// The checks on single pixels rest on this: pixels a surface has not been given yet read as
// clWhite.
TEST(TBitmap, NewSurfaceIsWhite)
{
    const TBitmap bitmap(5, 3);
    EXPECT_TRUE(bitmap == solidBitmap(5, 3, clWhite));
}

TEST(TBitmap, ResizingKeepsPixelsInPlaceAndMakesNewOnesWhite)
{
    struct Step {
        int width, height;
    };
    // Each resize from the 6×4 pattern, including one that shrinks one side and grows the other.
    const Step steps[] = {{9, 4}, {6, 7}, {8, 8}, {3, 2}, {2, 9}, {9, 1}, {1, 1}};
    const TBitmap original = patternBitmap(6, 4);
    for (const Step& step : steps) {
        // A fresh copy for each step, so every size is reached straight from 6×4 and not from the
        // step before.
        TBitmap bitmap = original;
        bitmap.SetSize(step.width, step.height);
        ASSERT_EQ(bitmap.Width(), step.width);
        ASSERT_EQ(bitmap.Height(), step.height);
        for (int y = 0; y < step.height; ++y)
            for (int x = 0; x < step.width; ++x) {
                // Old and new areas overlap where both coordinates lie inside 6×4. For {2, 9} that
                // is both columns of rows 0 to 3, while rows 4 to 8 have to be white.
                const bool kept = x < original.Width() && y < original.Height();
                ASSERT_EQ(bitmap.pixel(x, y), kept ? original.pixel(x, y) : clWhite)
                    << step.width << "x" << step.height << " at " << x << ", " << y;
            }
    }
}

TEST(TBitmap, ShrinkingThenGrowingGivesWhiteNotTheOldPixels)
{
    // The surface passes through 2×4, 2×1 and 4×1 back to 4×4, so only two pixels of row 0 survive
    // and the other 14 must be white.
    TBitmap bitmap = patternBitmap(4, 4);
    bitmap.SetWidth(2);
    bitmap.SetHeight(1);
    bitmap.SetWidth(4);
    bitmap.SetHeight(4);
    const TBitmap original = patternBitmap(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(bitmap.pixel(x, y), x < 2 && y < 1 ? original.pixel(x, y) : clWhite);
}

TEST(TBitmap, SettingTheCurrentSizeChangesNothing)
{
    TBitmap bitmap = patternBitmap(5, 3);
    // Gives the bitmap a pixel buffer of its own first, so that a changed address further down can
    // only come from the sizing calls.
    bitmap.image().detach();
    const std::uint8_t* pixels = bitmap.image().constBits();
    bitmap.SetWidth(5);
    bitmap.SetHeight(3);
    bitmap.SetSize(5, 3);
    EXPECT_EQ(bitmap.image().constBits(), pixels);
    EXPECT_TRUE(bitmap == patternBitmap(5, 3));
}

} // namespace
} // namespace quoralis::test
