#include "platform/FocusRing.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace quoralis {
namespace {

constexpr QRgb background = qRgb(223, 232, 225);

// An 80 × 30 picture: a pill filling its height, with a small dark speck beside it, as the
// letters of an option stand beside its circle.
QImage pillWithSpeck()
{
    QImage picture(100, 30, QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(27, 51, 47));
    painter.drawRoundedRect(QRectF(0, 0, 80, 30), 15, 15);
    painter.fillRect(90, 12, 4, 4, QColor(74, 77, 75));
    return picture;
}

TEST(FocusRingTest, FollowsTheMainShapeOutsideItsEdge)
{
    const QImage picture = pillWithSpeck();
    const QRegion ring = focusRing(picture, 1, 2);
    ASSERT_FALSE(ring.isEmpty());

    // Two pixels beyond each straight edge, and round the ends rather than through the corners
    // of the picture's rectangle.
    EXPECT_TRUE(ring.contains(QPoint(40, -2)));
    EXPECT_TRUE(ring.contains(QPoint(40, 31)));
    EXPECT_TRUE(ring.contains(QPoint(-2, 15)));
    EXPECT_TRUE(ring.contains(QPoint(81, 15)));
    EXPECT_FALSE(ring.contains(QPoint(-2, -2)));
    EXPECT_FALSE(ring.contains(QPoint(0, 0)));

    // Never over the shape itself, nor around the speck.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < 80; ++x) {
            if (picture.pixel(x, y) != background) {
                ASSERT_FALSE(ring.contains(QPoint(x, y))) << x << "," << y;
            }
        }
    }
    EXPECT_FALSE(ring.intersects(QRect(86, 8, 12, 12)));
}

TEST(FocusRingTest, APlainPictureHasNoRing)
{
    QImage plain(20, 10, QImage::Format_RGB32);
    plain.fill(background);
    EXPECT_TRUE(focusRing(plain).isEmpty());
    EXPECT_TRUE(focusRing(QImage()).isEmpty());
}

} // namespace
} // namespace quoralis
