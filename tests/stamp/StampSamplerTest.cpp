/*
 * Checks that a picture fed to StampSampler row by row gives the same stamp and inset as
 * StampFitter gives for the whole picture. One helper fits the whole bitmap; another asks the
 * sampler for its rows, feeds them and then takes both results. For the orientations, an upright
 * picture is first turned into its stored form, and the sampler has to undo that turn.
 */
#include "raster/StampSampler.h"

#include "raster/StampFitter.h"
#include "tests/support/TestData.h"

#include <QTransform>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

struct Fitted {
    TBitmap stamp, inset;
};

// The fits of a picture held whole, as a picture in memory is fitted.
Fitted fitWhole(const TBitmap& picture)
{
    Fitted result;
    StampFitter::fit(picture, result.stamp, result.inset, [] {});
    return result;
}

// The fits of a stored picture fed to the sampler row by row, only the rows it asks for.
Fitted fitByRows(const TBitmap& stored, Orientation orientation)
{
    // The sampler is told the stored size, before any turning, because the rows it receives are
    // stored rows.
    StampSampler sampler(stored.Width(), stored.Height(), orientation);
    for (int y : sampler.rowsNeeded())
        sampler.takeRow(y, stored.scanLine(y));
    // Taken only after every requested row has been fed, since the targets are filled from those
    // rows.
    return Fitted{sampler.takeStamp(), sampler.takeInset()};
}

TBitmap turned(const TBitmap& picture, int degreesClockwise, bool mirrorLeftRight)
{
    // The turn comes before the mirroring, and for quarter turns the order matters. In a 7×3
    // picture, pixel (2, 0) turned clockwise goes to (2, 2) and mirrored to (0, 2), which is its
    // transpose.
    QImage image = picture.image().transformed(QTransform().rotate(degreesClockwise));
    if (mirrorLeftRight)
        image = image.mirrored(true, false);
    return TBitmap::fromImage(image);
}

// How a camera stores an upright picture under each orientation tag.
TBitmap storedAs(const TBitmap& upright, Orientation orientation)
{
    switch (orientation) {
    case Orientation::Normal:
        return upright;
    case Orientation::MirrorHorizontal:
        return turned(upright, 0, true);
    case Orientation::Rotate180:
        return turned(upright, 180, false);
    case Orientation::MirrorVertical:
        return turned(upright, 180, true);
    case Orientation::Transpose:
        return turned(upright, 90, true);
    case Orientation::Rotate90:
        // The tag names the turn that makes the picture upright, so the stored form is turned the
        // other way. Rotate270 is likewise stored with a clockwise quarter turn; the remaining
        // orientations undo themselves.
        return turned(upright, -90, false);
    case Orientation::Transverse:
        return turned(upright, -90, true);
    case Orientation::Rotate270:
        return turned(upright, 90, false);
    }
    // Each case above returns, so this is reached only by a value that is not listed.
    return upright;
}

// Besides the stamp's own size there are wide and tall pictures that get cropped, and tiny ones
// whose rows each serve many target rows.
const std::pair<int, int> sizes[] = {{580, 330}, {1000, 569}, {640, 480}, {333, 1001},
                                     {2, 100},   {1, 1},      {7, 3}};

TEST(StampSamplerTest, FeedingRowsGivesTheFitsOfTheWholePicture)
{
    for (auto [width, height] : sizes) {
        const TBitmap picture = patternBitmap(width, height);
        const Fitted whole = fitWhole(picture), rows = fitByRows(picture, Orientation::Normal);
        EXPECT_EQ(rows.stamp, whole.stamp) << width << "x" << height;
        EXPECT_EQ(rows.inset, whole.inset) << width << "x" << height;
    }
}

TEST(StampSamplerTest, EveryOrientationFitsThePictureAsSeenUpright)
{
    for (auto [width, height] : sizes) {
        const TBitmap upright = patternBitmap(width, height);
        const Fitted expected = fitWhole(upright);
        // Normal is left out because the test above covers it.
        for (int tag = 2; tag <= 8; ++tag) {
            const auto orientation = Orientation(tag);
            const Fitted got = fitByRows(storedAs(upright, orientation), orientation);
            EXPECT_EQ(got.stamp, expected.stamp) << width << "x" << height << " tag " << tag;
            EXPECT_EQ(got.inset, expected.inset) << width << "x" << height << " tag " << tag;
        }
    }
}

TEST(StampSamplerTest, OnlyTheSampledRowsAreAskedFor)
{
    // Each of the stamp's 330 rows and the inset's 295 needs at most one source row, so no more
    // than 625 of the 4000 are read. Rows that both use can make it fewer.
    EXPECT_LE(StampSampler(6000, 4000).rowsNeeded().size(), 330u + 295u);
    // After a quarter turn the stored rows are the upright picture's columns, so the target widths
    // set the limit.
    EXPECT_LE(StampSampler(6000, 4000, Orientation::Rotate90).rowsNeeded().size(), 580u + 544u);
    // The stamp's crop of this picture is about 57 rows high and gets stretched to 330, so many
    // target rows share a source row and duplicates would show.
    const StampSampler tall(100, 3000);
    const std::vector<int>& rows = tall.rowsNeeded();
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    // This finds only equal neighbours, so it proves that no row is repeated only because the list
    // is sorted.
    EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
}

} // namespace
} // namespace quoralis::test
