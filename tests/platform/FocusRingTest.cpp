#include "platform/FocusRing.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace quoralis {
namespace {

// Next's picture: 81 × 33, square on the left where Back joins it, round on the right.
const FocusOutline next = FocusOutline::pill(QRectF(0, 0, 81, 33), false, true);

TEST(FocusRingTest, RunsOutsideTheOutlineByItsGap)
{
    const QPainterPath ring = focusRing(next, 1, 2);
    // Between one and three pixels beyond each edge, round the round end and square at the join.
    for (QPointF on : {QPointF(40, -2), QPointF(40, 35), QPointF(-2, 16), QPointF(-2, -2),
                       QPointF(83, 16.5), QPointF(64.5 + 18 * 0.7071, 16.5 - 18 * 0.7071)})
        EXPECT_TRUE(ring.contains(on)) << on.x() << "," << on.y();
    // Not at the round end's corners, and nothing inside the outline or its one-pixel gap.
    EXPECT_FALSE(ring.contains(QPointF(82, -2)));
    EXPECT_FALSE(ring.contains(QPointF(80.5, 0.5)));
    for (int y = 0; y < 33; ++y)
        for (int x = -1; x <= 81; ++x)
            if (next.grown(0.99).contains(QPointF(x + 0.5, y + 0.5))) {
                ASSERT_FALSE(ring.contains(QPointF(x + 0.5, y + 0.5))) << x << "," << y;
            }
}

TEST(FocusRingTest, IsDrawnSmoothlyAtEveryScale)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        QImage image(scale * 100, scale * 50, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(5, 5);
        painter.fillPath(focusRing(next), Qt::black);
        painter.end();
        // Across the top edge: the gap, then exactly two window pixels of ring.
        const int x = scale * 45;
        EXPECT_EQ(qAlpha(image.pixel(x, scale * 5 - 1)), 0);
        for (int y = scale * 2; y < scale * 4; ++y)
            EXPECT_EQ(qAlpha(image.pixel(x, y)), 255) << y;
        EXPECT_EQ(qAlpha(image.pixel(x, scale * 2 - 1)), 0);
        // Round the round end the edge is blended, not stepped.
        int blended = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = scale * 70; x < image.width(); ++x)
                blended += qAlpha(image.pixel(x, y)) > 0 && qAlpha(image.pixel(x, y)) < 255;
        EXPECT_GE(blended, 20 * scale);
    }
}

TEST(FocusRingTest, AnOvalAndARoundedRectangleKeepTheirShape)
{
    const QPainterPath oval = focusRing(FocusOutline::oval(QRectF(0, 0, 171, 123)));
    EXPECT_TRUE(oval.contains(QPointF(85.5, -2)));
    EXPECT_TRUE(oval.contains(QPointF(-2, 61.5)));
    EXPECT_FALSE(oval.contains(QPointF(-2, -2)));
    const QPainterPath rounded = focusRing(FocusOutline::roundedRect(QRectF(0, 0, 25, 152)));
    EXPECT_TRUE(rounded.contains(QPointF(12, -2)));
    EXPECT_TRUE(rounded.contains(QPointF(27, 76)));
    EXPECT_FALSE(rounded.contains(QPointF(12, 1)));
    EXPECT_TRUE(focusRing(FocusOutline::pill(QRectF())).isEmpty());
}

} // namespace
} // namespace quoralis
