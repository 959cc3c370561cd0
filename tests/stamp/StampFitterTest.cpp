/*
 * Fits patterned pictures to the stamp and the inset, and checks the size of the results and which
 * source pixels they hold. The fit helper gathers both bitmaps and the number of callback runs, so
 * each test needs a single call. Known pattern colours show where a target pixel came from.
 */
#include "raster/StampFitter.h"

#include "raster/StampGeometry.h"
#include "raster/TBitmap.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <set>

namespace quoralis::test {
namespace {

struct Fitted {
    TBitmap stamp, inset;
    // Counts how often the fitter runs the callback it is given.
    int pumps = 0;
};

Fitted fit(const TBitmap& picture)
{
    Fitted result;
    StampFitter::fit(picture, result.stamp, result.inset, [&] { ++result.pumps; });
    return result;
}

TEST(StampFitterTest, APictureOfTheStampsSizeReachesTheStampUnchanged)
{
    const TBitmap picture = patternBitmap(stampWidth, stampHeight);
    const Fitted f = fit(picture);
    EXPECT_EQ(f.stamp, picture);
    ASSERT_EQ(f.inset.Width(), insetWidth);
    ASSERT_EQ(f.inset.Height(), insetHeight);
    // The inset's crop drops 8 rows at the top and 8 at the bottom before it is scaled.
    EXPECT_EQ(f.inset.pixel(0, 0), picture.pixel(0, 8));
    // The inset's crop covers rows 8 to 321, so its bottom right pixel comes from (579, 321).
    EXPECT_EQ(f.inset.pixel(543, 294), picture.pixel(579, 321));
    EXPECT_EQ(f.pumps, 4);
}

TEST(StampFitterTest, ScalingRepeatsSourcePixelsAndBlendsNothing)
{
    // Of a picture 2 pixels wide and 100 high both crops keep only row 49.
    const TBitmap picture = patternBitmap(2, 100);
    const Fitted f = fit(picture);
    // The only two colours a target may hold; a blend of them would not be found in the set.
    const std::set<TColor> row49{picture.pixel(0, 49), picture.pixel(1, 49)};
    for (const TBitmap* target : {&f.stamp, &f.inset})
        for (int y = 0; y < target->Height(); y += 7)
            for (int x = 0; x < target->Width(); x += 5)
                ASSERT_TRUE(row49.count(target->pixel(x, y)));
    // The left source pixel must reach the first column and the right one the last, so the order
    // across the picture is kept.
    EXPECT_EQ(f.stamp.pixel(0, 0), picture.pixel(0, 49));
    EXPECT_EQ(f.stamp.pixel(579, 329), picture.pixel(1, 49));
}

TEST(StampFitterTest, ThinPicturesFillBothTargets)
{
    // With sides this short, one source row or column has to fill many target ones.
    for (auto [width, height] : {std::pair{1, 1}, {1, 500}, {500, 1}, {3, 2}}) {
        const TBitmap picture = patternBitmap(width, height);
        const Fitted f = fit(picture);
        EXPECT_EQ(f.stamp.Width(), stampWidth);
        EXPECT_EQ(f.inset.Height(), insetHeight);
        EXPECT_FALSE(f.stamp.isEmpty());
    }
}

} // namespace
} // namespace quoralis::test
