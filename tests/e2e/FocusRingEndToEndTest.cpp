#include "assets/Artwork.h"
#include "platform/FocusRing.h"
#include "tests/e2e/XvfbSession.h"

#include <QColor>
#include <QPainterPath>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

constexpr QPoint nextPlace(210, 341);
constexpr QSize nextSize(81, 33);

bool near(QRgb a, QRgb b, int tolerance = 2)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The focus ring round Next in the real program, from a screenshot, at scale 1 and 2: a smooth
// band along the button's own outline, square where Back joins it and round at its end, that
// leaves every pixel inside the outline, the label among them, as the picture draws it.
class FocusRingEndToEndTest : public ::testing::TestWithParam<int> {};

TEST_P(FocusRingEndToEndTest, RunsSmoothlyRoundNextOutsideItsLabel)
{
    const int scale = GetParam();
    XvfbSession session(QSize(1800, 1400));
    ASSERT_TRUE(session.running()) << "Xvfb did not start";
    ASSERT_TRUE(session.startProgram(QString(), QString::number(scale)));
    const QPoint origin = session.windowPosition("^Quoralis$");
    session.key("Tab"); // from Choose to Help
    session.key("Tab"); // to Next
    XvfbSession::settle(300);
    const QImage screen = session.screenshot();
    // The device pixel under a point of the window.
    auto at = [&](QPointF local) {
        const QPointF device = scale * local;
        return screen.pixel(origin + QPoint(int(device.x()), int(device.y())));
    };

    // Inside the outline the screen shows Next's picture, pixel for pixel.
    const QImage picture =
        Artwork::image(QStringLiteral("btnNext"), scale).convertToFormat(QImage::Format_RGB32);
    const FocusOutline outline = FocusOutline::pill(QRectF(nextPlace, nextSize), false, true);
    const QPainterPath inside = outline.grown(0);
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QPointF centre = QPointF(nextPlace) + QPointF(x + 0.5, y + 0.5) / scale;
            if (inside.contains(centre))
                differing +=
                    screen.pixel(origin + scale * nextPlace + QPoint(x, y)) != picture.pixel(x, y);
        }
    EXPECT_EQ(differing, 0) << "the ring crosses the button";

    // A band two window pixels wide, one pixel out: above, below, at the square join and round
    // the end.
    const QRgb ring = at(QPointF(250.5, 339.5));
    const QRgb background = at(QPointF(250.5, 320.5));
    EXPECT_FALSE(near(ring, background, 40)) << "no ring above Next";
    for (QPointF on : {QPointF(250.5, 338.5), QPointF(250.5, 375.5), QPointF(250.5, 376.5),
                       QPointF(207.5, 357.5), QPointF(208.5, 357.5), QPointF(292.5, 357.5)})
        EXPECT_TRUE(near(at(on), ring)) << on.x() << "," << on.y();
    for (QPointF off : {QPointF(250.5, 340.5), QPointF(250.5, 337.5), QPointF(294.5, 357.5)})
        EXPECT_FALSE(near(at(off), ring, 40)) << off.x() << "," << off.y();

    // Round the end, beyond the picture, its edges blend into the background at every scale.
    int blended = 0;
    for (int y = scale * 335; y < scale * 380; ++y)
        for (int x = scale * 291; x < scale * 297; ++x) {
            const QRgb pixel = screen.pixel(origin + QPoint(x, y));
            blended += !near(pixel, ring, 8) && !near(pixel, background, 8);
        }
    EXPECT_GE(blended, 8 * scale) << "a jagged ring";
}

INSTANTIATE_TEST_SUITE_P(Scales, FocusRingEndToEndTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "Scale" + std::to_string(info.param); });

} // namespace
} // namespace quoralis::test
