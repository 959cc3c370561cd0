/*
 * Checks how a caption moves by a given step without crossing its bounds. stepWithin treats one
 * axis as plain numbers and shortens a step that would reach too far; move applies the limits of a
 * CaptionArea to both axes of a real caption.
 */
#include "caption/CaptionNudge.h"

#include "tests/caption/CaptionTestAreas.h"

#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// One axis: the white-border stamp's horizontal bounds, left > 309 and right < 581.
TEST(CaptionNudgeTest, AStepStopsInsideTheBoundsAndNeverLeadsFurtherOut)
{
    struct Case {
        int start, extent, step, expected;
        const char* why;
    };
    // Both bounds are exclusive. From 475 a step of 10 would put the right edge at 585, so the
    // start stops at 480. An extent of 272 at 309 touches both bounds at once, which leaves no
    // valid position either way.
    const Case cases[] = {
        {376, 100, 1, 377, "free to move"},
        {376, 100, -10, 366, "free to move"},
        {312, 100, -10, 310, "stops on the last pixel inside"},
        {310, 100, -1, 310, "already on the last pixel"},
        {470, 100, 10, 480, "the right edge reaches 580"},
        {475, 100, 10, 480, "stops with the right edge on 580"},
        {481, 100, 1, 481, "on the bound, as a fitted caption may stand: no further out"},
        {481, 100, -1, 480, "back inside from the bound"},
        {309, 272, 1, 309, "too wide to move sideways"},
        {309, 272, -1, 309, "too wide to move sideways"},
        {376, 100, 0, 376, "no step"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CaptionNudge::stepWithin(c.start, c.extent, c.step, 309, 581), c.expected)
            << "from " << c.start << " by " << c.step;
    }
}

TEST(CaptionNudgeTest, MovesBothAxesWithinTheKindsMargins)
{
    CaptionState caption = startCaption();
    // Moving does not change the size, so one measurement serves both moves.
    const TSize box = caption.box();
    CaptionNudge::move(caption, -100, -100, whiteBorderArea);
    EXPECT_EQ(caption.left, 310);
    EXPECT_EQ(caption.top, 89);
    CaptionNudge::move(caption, 1000, 1000, bleedArea);
    EXPECT_EQ(caption.left + box.cx, 586);
    EXPECT_EQ(caption.top + box.cy, 245);
}

} // namespace
} // namespace quoralis::test
