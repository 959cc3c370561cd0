// TextExtent and TextOut with the pinned Liberation faces ("Arial" is Liberation Sans).
#include "raster/TBitmap.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// The pixels a text darkens when drawn in black on white: where its glyphs are.
std::vector<std::vector<bool>> inkOf(const QString& text, const TFont& font, int width, int height,
                                     int x, int y)
{
    // The surface starts white, so a pixel that is no longer white was touched by a glyph.
    TBitmap white(width, height);
    white.Canvas()->Font = font;
    // Set after the font is assigned, because the assignment brings the caller's colour with it.
    // Black makes the mask independent of that colour.
    white.Canvas()->Font.Color = clBlack;
    // Without this the text's background could be painted too, and the mask should hold glyph
    // pixels alone.
    SetBkMode(*white.Canvas(), TRANSPARENT);
    white.Canvas()->TextOut(x, y, text);
    std::vector<std::vector<bool>> ink(static_cast<std::size_t>(height),
                                       std::vector<bool>(static_cast<std::size_t>(width)));
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            ink[std::size_t(j)][std::size_t(i)] = white.pixel(i, j) != clWhite;
    return ink;
}

TEST(TextExtent, PositiveHeightIsExactlyTheCellHeight)
{
    // Small and large heights, each in both weights, because rounding in the choice of a font size
    // would show at some heights and not at others.
    for (const int height : {7, 12, 20, 33, 64}) {
        for (const bool bold : {false, true}) {
            TBitmap bitmap(10, 10);
            bitmap.Canvas()->Font = arial(height);
            bitmap.Canvas()->Font.Bold = bold;
            EXPECT_EQ(bitmap.Canvas()->TextExtent(QStringLiteral("Stamp")).cy, height);
        }
    }
}

TEST(TextExtent, WidthGrowsWithTheTextAndTheFont)
{
    TBitmap bitmap(10, 10);
    bitmap.Canvas()->Font = arial(20);
    const TCanvas& canvas = *bitmap.Canvas();
    EXPECT_EQ(canvas.TextExtent(QString()).cx, 0);
    const int one = canvas.TextExtent(QStringLiteral("W")).cx;
    const int three = canvas.TextExtent(QStringLiteral("WWW")).cx;
    EXPECT_GT(one, 0);
    // Extents are whole pixels, so the rounding in one "W" counts three times here; the tolerance
    // of 2 leaves room for that.
    EXPECT_NEAR(three, 3 * one, 2);
    bitmap.Canvas()->Font = arial(40);
    // Doubling the font height should double the width. The measured width is rounded before it is
    // doubled, hence the slightly wider tolerance.
    EXPECT_NEAR(bitmap.Canvas()->TextExtent(QStringLiteral("WWW")).cx, 2 * three, 3);
}

TEST(TextOut, DrawsGlyphsInTheFontColourInsideTheirCell)
{
    const TColor red = makeColor(200, 10, 30);
    TBitmap bitmap(120, 60);
    bitmap.Canvas()->Font = arial(40, red);
    SetBkMode(*bitmap.Canvas(), TRANSPARENT);
    const QString text = QStringLiteral("HI");
    bitmap.Canvas()->TextOut(10, 5, text);
    const TSize extent = bitmap.Canvas()->TextExtent(text);
    int solid = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor c = bitmap.pixel(x, y);
            // White pixels are background, or glyph edges too faint to show, and say nothing about
            // where the text lies.
            if (c == clWhite)
                continue;
            // Stems are the font colour; edges lie between it and the background.
            EXPECT_GE(x, 10);
            EXPECT_LT(x, 10 + extent.cx);
            EXPECT_GE(y, 5);
            EXPECT_LT(y, 5 + extent.cy);
            // White has 255 in every channel, so a blend of it with the font colour cannot fall
            // below the font colour in any of them. Halfway between (200, 10, 30) and white lies
            // about (227, 132, 142).
            EXPECT_GE(redOf(c), redOf(red));
            EXPECT_GE(greenOf(c), greenOf(red));
            EXPECT_GE(blueOf(c), blueOf(red));
            // Adds one for a pixel that has exactly the font colour, which means a glyph covers it
            // fully.
            solid += c == red;
        }
    // The checks in the loop would all pass on a surface left blank, so a fair number of fully
    // covered pixels is required as well.
    EXPECT_GT(solid, 100);
}

TEST(TextOut, TransparentBackgroundKeepsThePixelsAroundTheGlyphs)
{
    const TFont font = arial(24, makeColor(0, 0, 255));
    const QString text = QStringLiteral("Oq,");
    // Drawn with the same font, size and position as the text below, so the mask lines up with the
    // bitmap pixel for pixel.
    const auto ink = inkOf(text, font, 70, 40, 6, 4);
    const TBitmap background = patternBitmap(70, 40);
    TBitmap bitmap = background;
    bitmap.Canvas()->Font = font;
    SetBkMode(*bitmap.Canvas(), TRANSPARENT);
    bitmap.Canvas()->TextOut(6, 4, text);
    int changed = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 70; ++x) {
            // A glyph pixel may happen to match the pattern it covers, so these are only counted.
            // Pixels outside the glyphs must match the background exactly.
            if (ink[std::size_t(y)][std::size_t(x)])
                changed += bitmap.pixel(x, y) != background.pixel(x, y);
            else
                ASSERT_EQ(bitmap.pixel(x, y), background.pixel(x, y)) << x << ", " << y;
        }
    EXPECT_GT(changed, 20);
}

// Text reaching past any edge draws exactly the part that falls inside the surface.
TEST(TextOut, IsClippedAtTheSurfacesEdges)
{
    const TFont font = arial(30, clBlack);
    const QString text = QStringLiteral("Edge");
    // The reference drawing has room on every side: the 30-pixel cell starts at row 10 of 50, so
    // no part of it is cut off above or below.
    const auto wide = inkOf(text, font, 100, 50, 20, 10);
    // Where the text starts on a 40×30 surface: past the left, the top, the right and bottom.
    const std::pair<int, int> origins[] = {{-12, 2}, {3, -9}, {15, 12}, {-15, 20}};
    for (const auto& [tx, ty] : origins) {
        const auto clipped = inkOf(text, font, 40, 30, tx, ty);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                // Moves a pixel of the small surface to the same spot of the text in the
                // reference, where the text starts at (20, 10). With the text at (-12, 2), pixel
                // (0, 0) becomes (32, 8): 12 columns into the text and 2 rows above it.
                const int wx = x - tx + 20, wy = y - ty + 10;
                // The range checks come before the lookup because the shifted point can leave the
                // reference. With the text at row 20, row 0 becomes row -10, where no ink is
                // expected.
                const bool expected = wx >= 0 && wy >= 0 && wx < 100 && wy < 50 &&
                                      wide[std::size_t(wy)][std::size_t(wx)];
                ASSERT_EQ(clipped[std::size_t(y)][std::size_t(x)], expected)
                    << "text at " << tx << ", " << ty << "; pixel " << x << ", " << y;
            }
    }
}

} // namespace
} // namespace quoralis::test
