#include "platform/WindowOutline.h"

#include <gtest/gtest.h>

namespace quoralis {
namespace {

// The main window's outline: a body with rounded corners and an oval lobe below its right end.
WindowOutline windowOutline()
{
    WindowOutline outline;
    outline.addRoundRect(0, 0, 607, 387, 50, 50);
    outline.addRoundRect(445, 305, 650, 455, 200, 200);
    return outline;
}

TEST(WindowOutline, InteriorIsWhatTheEdgeCoversWholly)
{
    const WindowOutline outline = windowOutline();
    struct Case {
        QPoint pixel;
        bool covered;  // its centre lies inside: the window shows it and takes input there
        bool interior; // it lies wholly inside: a component may paint it opaque
    } cases[] = {
        {{300, 0}, true, true},     // the straight top edge runs along the pixels' top
        {{0, 200}, true, true},     // and the left edge along their left
        {{606, 200}, true, true},   // the right edge along the last column's right
        {{7, 7}, true, false},      // on the top-left corner's curve
        {{6, 6}, false, false},     // just outside it
        {{1, 1}, false, false},     // the corner itself
        {{500, 387}, true, true},   // where the lobe joins the body there is no edge
        {{547, 454}, true, true},   // the lobe's straight stretch at the bottom
        {{547, 455}, false, false}, // below it
        {{640, 320}, false, false}, // beside the body, above the lobe's curve
        {{700, 100}, false, false}, {{20, 560}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outline.region().contains(c.pixel), c.covered)
            << c.pixel.x() << "," << c.pixel.y();
        EXPECT_EQ(outline.interior().contains(c.pixel), c.interior)
            << c.pixel.x() << "," << c.pixel.y();
    }
    // The interior lies within the covered pixels, short of them only by a thin band along the
    // curves: the straight sides run along pixel boundaries.
    EXPECT_TRUE((outline.interior() - outline.region()).isEmpty());
    int band = 0;
    for (const QRect& rect : outline.region() - outline.interior())
        band += rect.width() * rect.height();
    EXPECT_GT(band, 100);
    EXPECT_LT(band, 1000);
}

TEST(WindowOutline, EmptyRectanglesAddNothing)
{
    WindowOutline outline;
    outline.addRoundRect(10, 10, 10, 50, 20, 20);
    outline.addRoundRect(10, 50, 40, 40, 20, 20);
    EXPECT_TRUE(outline.region().isEmpty());
    EXPECT_TRUE(outline.interior().isEmpty());
    EXPECT_TRUE(outline.edge().isEmpty());
}

} // namespace
} // namespace quoralis
