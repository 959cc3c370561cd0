#include "export/CaptionRenderer.h"

#include "platform/LabelText.h"
#include "raster/StampGeometry.h"
#include "raster/TBitmap.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// The stamp with the text drawn plainly at one height and place.
TBitmap drawnAt(const TBitmap& stamp, const QString& text, TFont font, int height, int x, int y)
{
    TBitmap expected = stamp;
    font.Height = height;
    expected.Canvas()->Font = font;
    SetBkMode(*expected.Canvas(), TRANSPARENT);
    expected.Canvas()->TextOut(x, y, text);
    return expected;
}

TEST(CaptionRendererTest, DrawsAtTwiceTheSizeAndTwiceTheOffset)
{
    const TBitmap stamp = patternBitmap(stampWidth, stampHeight);
    const TFont font = arial(16, makeColor(200, 0, 0));
    const QString text = QStringLiteral("TYPE YOUR CAPTION");
    TBitmap rendered = stamp;
    // A caption at (310, 92) over a preview at (300, 82) starts at (20, 20) on the stamp.
    CaptionRenderer::render(rendered, text, font, LabelText::extent(text, font), TSize{10, 10});
    EXPECT_EQ(rendered, drawnAt(stamp, text, font, 32, 20, 20));
    // Glyphs in the caption's colour, the stamp kept around them.
    int red = 0;
    for (int y = 0; y < stampHeight; ++y)
        for (int x = 0; x < stampWidth; ++x) {
            red += rendered.pixel(x, y) == makeColor(200, 0, 0);
            if (y < 20 || y >= 52) {
                ASSERT_EQ(rendered.pixel(x, y), stamp.pixel(x, y)) << x << "," << y;
            }
        }
    EXPECT_GT(red, 50);
}

TEST(CaptionRendererTest, DrawsNothingOutsideTheDoubledBox)
{
    // Thirty marks stacked under one letter reach far below the caption's line.
    const QString text = "St" + QString(30, QChar(0x0316)) + "amp";
    const TFont font = arial(16);
    const TSize box = LabelText::extent(text, font);
    const TBitmap white(stampWidth, stampHeight);
    TBitmap rendered = white;
    CaptionRenderer::render(rendered, text, font, box, TSize{30, 20});
    const QRect inside(60, 40, 2 * box.cx, 2 * box.cy);
    int ink = 0;
    for (int y = 0; y < stampHeight; ++y)
        for (int x = 0; x < stampWidth; ++x) {
            if (inside.contains(x, y))
                ink += rendered.pixel(x, y) != clWhite;
            else
                ASSERT_EQ(rendered.pixel(x, y), clWhite) << x << "," << y;
        }
    EXPECT_GT(ink, 50);
}

TEST(CaptionRendererTest, ShrinksATextThatIsTooWideAtTheDoubledSize)
{
    const TBitmap stamp(stampWidth, stampHeight);
    const TFont font = arial(16);
    const QString text = QStringLiteral("WWWWWWWWWW");
    // A box a few pixels narrower than the text: the glyphs do not scale exactly.
    const TSize box{font.textExtent(text).cx - 3, 16};
    TBitmap rendered = stamp;
    CaptionRenderer::render(rendered, text, font, box, TSize{0, 0});
    int height = 32;
    while (arial(height).textExtent(text).cx > 2 * box.cx)
        --height;
    ASSERT_LT(height, 32);
    EXPECT_EQ(rendered, drawnAt(stamp, text, font, height, 0, 0));
}

TEST(CaptionRendererTest, DrawsEveryAmpersandAndNothingForAnEmptyCaption)
{
    const TBitmap stamp = patternBitmap(stampWidth, stampHeight);
    const TFont font = arial(16);
    const QString text = QStringLiteral("R&&D & CO");
    TBitmap rendered = stamp;
    CaptionRenderer::render(rendered, text, font, LabelText::extent(text, font), TSize{5, 5});
    // The label hides the single "&" and shows "&&" as one, so the full text is wider than
    // twice its box and is drawn smaller than doubled, with every "&".
    int height = 32;
    while (arial(height).textExtent(text).cx > 2 * LabelText::extent(text, font).cx)
        --height;
    ASSERT_LT(height, 32);
    EXPECT_EQ(rendered, drawnAt(stamp, text, font, height, 10, 10));

    TBitmap blank = stamp;
    CaptionRenderer::render(blank, QString(), font, LabelText::extent(QString(), font),
                            TSize{5, 5});
    EXPECT_EQ(blank, stamp);
}

TEST(CaptionRendererTest, TheShrinkingStopsAtHeightOne)
{
    TBitmap stamp(stampWidth, stampHeight);
    CaptionRenderer::render(stamp, QStringLiteral("X"), arial(16), TSize{0, 0}, TSize{0, 0});
    EXPECT_EQ(stamp.Canvas()->Font.Height, 1);
}

} // namespace
} // namespace quoralis::test
