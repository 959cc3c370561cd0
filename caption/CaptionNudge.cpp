/*
 * Steps each axis independently through one function that works on plain numbers; the box is
 * measured once, before either coordinate changes.
 */
#include "caption/CaptionNudge.h"

#include <algorithm>

namespace quoralis {

int CaptionNudge::stepWithin(int start, int extent, int step, int low, int high)
{
    const int first = low + 1;
    // With low 0, high 100 and extent 20, last is 79: the box then ends at 99.
    const int last = high - 1 - extent;
    if (step > 0) {
        const int moved = std::min(start + step, last);
        // A start already past last stays put instead of jumping back.
        return moved > start ? moved : start;
    }
    if (step < 0) {
        const int moved = std::max(start + step, first);
        return moved < start ? moved : start;
    }
    return start;
}

void CaptionNudge::move(CaptionState& caption, int dx, int dy, const CaptionArea& area)
{
    const TSize box = caption.box();
    caption.left =
        stepWithin(caption.left, box.cx, dx, area.left + area.marginX, area.rightLimit());
    caption.top = stepWithin(caption.top, box.cy, dy, area.top + area.marginY, area.bottomLimit());
}

} // namespace quoralis
