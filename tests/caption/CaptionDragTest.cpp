#include "caption/CaptionDrag.h"

#include "tests/caption/CaptionTestAreas.h"

#include <gtest/gtest.h>

namespace quoralis {
namespace {

using test::bleedArea;
using test::startCaption;
using test::whiteBorderArea;

// The caption grasped at its top-left corner, so a move to (x, y) asks for left + x, top + y.
struct Grasped {
    CaptionState caption = startCaption();
    CaptionDrag drag;
    Grasped() { drag.mouseDown(0, 0); }

    void moveTo(int left, int top, const CaptionArea& area)
    {
        drag.mouseMove(caption, left - caption.left, top - caption.top, true, area);
    }
};

TEST(CaptionDragTest, BoundsAreExclusiveOnEachSide)
{
    struct Case {
        const char* what;
        const CaptionArea& area;
        bool horizontal;
        int edge; // the requested left or top, or, with atFarSide, right or bottom edge
        bool atFarSide;
        bool accepted;
    };
    const Case cases[] = {
        {"white left 309", whiteBorderArea, true, 309, false, false},
        {"white left 310", whiteBorderArea, true, 310, false, true},
        {"white right 581", whiteBorderArea, true, 581, true, false},
        {"white right 580", whiteBorderArea, true, 580, true, true},
        {"white top 88", whiteBorderArea, false, 88, false, false},
        {"white top 89", whiteBorderArea, false, 89, false, true},
        {"white bottom 241", whiteBorderArea, false, 241, true, false},
        {"white bottom 240", whiteBorderArea, false, 240, true, true},
        {"bleed left 303", bleedArea, true, 303, false, false},
        {"bleed left 304", bleedArea, true, 304, false, true},
        {"bleed right 587", bleedArea, true, 587, true, false},
        {"bleed top 83", bleedArea, false, 83, false, false},
        {"bleed bottom 246", bleedArea, false, 246, true, false},
        {"bleed bottom 245", bleedArea, false, 245, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grasped g;
        const TSize box = g.caption.box();
        const int start = c.horizontal ? g.caption.left : g.caption.top;
        const int wanted = c.atFarSide ? c.edge - (c.horizontal ? box.cx : box.cy) : c.edge;
        if (c.horizontal)
            g.moveTo(wanted, g.caption.top, c.area);
        else
            g.moveTo(g.caption.left, wanted, c.area);
        EXPECT_EQ(c.horizontal ? g.caption.left : g.caption.top, c.accepted ? wanted : start);
        EXPECT_EQ(c.horizontal ? g.caption.top : g.caption.left,
                  c.horizontal ? startCaption().top : startCaption().left);
    }
}

TEST(CaptionDragTest, AnAxisThatWouldCrossIsRefusedAloneAndTheGraspReturns)
{
    Grasped g;
    g.drag.mouseDown(10, 5);
    const int left = g.caption.left;
    const int top = g.caption.top;

    // A fast diagonal overshooting the right bound still moves the caption down.
    g.drag.mouseMove(g.caption, 10 + 400, 5 + 20, true, whiteBorderArea);
    EXPECT_EQ(g.caption.left, left);
    EXPECT_EQ(g.caption.top, top + 20);

    // Back within the bounds, the grasped point is under the pointer again.
    g.drag.mouseMove(g.caption, 10 + 7, 5, true, whiteBorderArea);
    EXPECT_EQ(g.caption.left, left + 7);
    EXPECT_EQ(g.caption.top, top + 20);
}

// A text whose box is wide pixels wide, from wide letters and narrow ones.
QString textOfWidth(int wide)
{
    CaptionState probe = startCaption();
    for (int ws = 0; ws < 30; ++ws) {
        for (int is = 0; is < 30; ++is) {
            probe.text = QString(ws, u'W') + QString(is, u'i');
            if (probe.box().cx == wide)
                return probe.text;
        }
    }
    return {};
}

TEST(CaptionDragTest, BoxAsWideAsTheSpaceCannotMoveSideways)
{
    for (const int wide : {271, 272}) {
        SCOPED_TRACE(wide);
        Grasped g;
        g.caption.text = textOfWidth(wide);
        ASSERT_FALSE(g.caption.text.isEmpty());
        g.caption.left = 581 - wide; // where the clamp leaves it
        const int left = g.caption.left;
        for (const int step : {-1, 1}) {
            g.moveTo(left + step, g.caption.top + 10, whiteBorderArea);
            EXPECT_EQ(g.caption.left, left);
        }
        EXPECT_EQ(g.caption.top, startCaption().top + 20);
    }
}

TEST(CaptionDragTest, MovesOnlyWhileTheLeftButtonIsDown)
{
    CaptionState caption = startCaption();
    CaptionDrag drag;
    drag.mouseDown(20, 8); // a right-button press records the grasp too
    drag.mouseMove(caption, 40, 18, false, whiteBorderArea);
    EXPECT_EQ(caption.left, 376);
    EXPECT_EQ(caption.top, 91);

    drag.mouseMove(caption, 40, 18, true, whiteBorderArea);
    EXPECT_EQ(caption.left, 396);
    EXPECT_EQ(caption.top, 101);
}

} // namespace
} // namespace quoralis
