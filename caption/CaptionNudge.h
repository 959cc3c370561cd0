#pragma once

#include "caption/CaptionArea.h"
#include "caption/CaptionState.h"

namespace quoralis {

// Moves the caption from the keyboard by a step on each axis, within the bounds a drag keeps:
// strictly inside the preview less the margins. A step that would cross a bound stops at the last
// position inside it; a caption that already stands on or beyond a bound can still move back in,
// but never further out.
class CaptionNudge {
public:
    static void move(CaptionState& caption, int dx, int dy, const CaptionArea& area);

    // The new start of a box of the given extent after a step, inside the exclusive bounds
    // (low, high): the box's start stays above low and its end below high.
    static int stepWithin(int start, int extent, int step, int low, int high);
};

} // namespace quoralis
