/*
 * Composes stamps from patterned photos and the program's artwork, then compares the canvas pixel
 * by pixel with values worked out from the same source bitmaps. The fixture loads the templates
 * and makes the photos and one canvas anew for each test. Within a test the canvas is used again
 * from one composition to the next, so anything left by an earlier call would show. Previews and
 * outputs follow the same rules but take different templates, which is why both are checked.
 */
#include "raster/StampComposer.h"

#include "assets/Artwork.h"
#include "raster/StampGeometry.h"
#include "raster/TBitmap.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// The compositions with the program's own templates.
class StampComposerTest : public ::testing::Test {
protected:
    TBitmap border = load("imgBorder"), ramp = load("imgRamp"), borderB = load("imgBorderB"),
            borderB2 = load("imgBorderB2"), borderW = load("imgBorderW");
    // Members are initialised in the order of their declaration, so the five bitmaps have to stay
    // above this one.
    StampTemplates templates{border, ramp, borderB, borderB2, borderW};
    TBitmap photo = patternBitmap(stampWidth, stampHeight);
    TBitmap insetPhoto = patternBitmap(insetWidth, insetHeight);
    TBitmap canvas{stampWidth, stampHeight};

    static TBitmap load(const char* name) { return TBitmap::fromImage(Artwork::image(name)); }

    // The pixel that (a AND b) OR c gives.
    static TColor andOr(TColor a, TColor b, TColor c) { return (a & b) | c; }
};

TEST_F(StampComposerTest, WhiteBorderPutsTheInsetPhotoInsideTheFrame)
{
    StampComposer::ComposeOutput(canvas, StampKind::WhiteBorder, photo, insetPhoto, templates);
    // The inset is 544×295 and starts at (18, 18), so its last pixel is (561, 312). The pixels at
    // (17, 17) and (562, 313) are the nearest ones diagonally outside it.
    EXPECT_EQ(canvas.pixel(17, 17), clWhite);
    EXPECT_EQ(canvas.pixel(18, 18), insetPhoto.pixel(0, 0));
    EXPECT_EQ(canvas.pixel(561, 312), insetPhoto.pixel(543, 294));
    EXPECT_EQ(canvas.pixel(562, 313), clWhite);
    EXPECT_EQ(canvas.pixel(0, 0), clWhite);
    for (int y = 0; y < stampHeight; ++y)
        for (int x = 0; x < stampWidth; ++x) {
            const bool inInset = x >= 18 && x < 562 && y >= 18 && y < 313;
            ASSERT_EQ(canvas.pixel(x, y),
                      inInset ? insetPhoto.pixel(x - 18, y - 18) : ramp.pixel(x, y));
        }

    StampComposer::ComposePreview(canvas, StampKind::WhiteBorder, photo, insetPhoto, templates);
    EXPECT_EQ(canvas.pixel(0, 0), makeColor(49, 57, 57));
    // Row 10 lies above the inset, so this pixel shows that a preview takes its frame from border
    // where the output took it from ramp.
    EXPECT_EQ(canvas.pixel(300, 10), border.pixel(300, 10));
}

TEST_F(StampComposerTest, BleedCutsThePhotoToThePerforationByBitwiseModes)
{
    StampComposer::ComposePreview(canvas, StampKind::Bleed, photo, insetPhoto, templates);
    EXPECT_EQ(canvas.pixel(0, 0), makeColor(50, 59, 58));
    for (int y = 0; y < stampHeight; ++y)
        for (int x = 0; x < stampWidth; ++x)
            ASSERT_EQ(canvas.pixel(x, y),
                      andOr(photo.pixel(x, y), borderB.pixel(x, y), borderB2.pixel(x, y)));

    StampComposer::ComposeOutput(canvas, StampKind::Bleed, photo, insetPhoto, templates);
    // The same corner is tinted in the preview. The output uses ramp and borderW in place of
    // borderB and borderB2, and comes out white there.
    EXPECT_EQ(canvas.pixel(0, 0), clWhite);
    for (int y = 0; y < stampHeight; ++y)
        for (int x = 0; x < stampWidth; ++x)
            ASSERT_EQ(canvas.pixel(x, y),
                      andOr(photo.pixel(x, y), ramp.pixel(x, y), borderW.pixel(x, y)));
    // The mode stays with the canvas between calls, so a bitwise one left behind would mix the
    // next picture drawn with the pixels already there.
    EXPECT_EQ(canvas.Canvas()->CopyMode, SRCCOPY);
}

TEST_F(StampComposerTest, EveryOutputOfOneStampIsTheSameWhateverCameBefore)
{
    StampComposer::ComposeOutput(canvas, StampKind::Bleed, photo, insetPhoto, templates);
    // A copy, because the calls below draw over the canvas.
    const TBitmap first = canvas;
    StampComposer::ComposeOutput(canvas, StampKind::Bleed, photo, insetPhoto, templates);
    EXPECT_EQ(canvas, first);
    // Both kinds of preview come in between, so the last output starts from other pixels than the
    // first did.
    StampComposer::ComposePreview(canvas, StampKind::WhiteBorder, photo, insetPhoto, templates);
    StampComposer::ComposePreview(canvas, StampKind::Bleed, photo, insetPhoto, templates);
    StampComposer::ComposeOutput(canvas, StampKind::Bleed, photo, insetPhoto, templates);
    EXPECT_EQ(canvas, first);
}

TEST_F(StampComposerTest, ABleedStampOfAWhitePhotoShowsTheRimOnlyOnTheEdge)
{
    // White has all its bits set, so ANDing it with the mask gives the mask itself and the result
    // depends on the templates alone.
    const TBitmap white(stampWidth, stampHeight);
    StampComposer::ComposePreview(canvas, StampKind::Bleed, white, insetPhoto, templates);
    int outside = 0;
    for (int y = 0; y < stampHeight; ++y)
        for (int x = 0; x < stampWidth; ++x) {
            const TColor mask = borderB.pixel(x, y);
            // A black mask clears the photo completely, and the OR then leaves just the colour of
            // borderB2.
            if (mask == clBlack) {
                ++outside;
                ASSERT_EQ(canvas.pixel(x, y), makeColor(50, 59, 58));
            } else {
                // A grey of the outline keeps its value with the bit of 8 set on the ring.
                ASSERT_EQ(canvas.pixel(x, y), mask | borderB2.pixel(x, y));
            }
        }
    // Makes sure that the mask has black pixels, as the check for them would otherwise never have
    // run.
    EXPECT_GT(outside, 0);
    // The middle of the 580×330 stamp, far from the outline, where the photo must come through
    // untouched.
    EXPECT_EQ(canvas.pixel(290, 165), clWhite);
}

} // namespace
} // namespace quoralis::test
