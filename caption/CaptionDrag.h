#pragma once

#include "caption/CaptionArea.h"
#include "caption/CaptionState.h"

namespace quoralis {

// Moves the caption by dragging, one axis at a time, only to positions strictly inside the
// preview less the margins.
class CaptionDrag {
public:
    // The caption was pressed at (x, y) in its box's own coordinates, with any button.
    void mouseDown(int x, int y);

    // The pointer moved to (x, y) in the box's coordinates; moves only while the left button is
    // physically down.
    void mouseMove(CaptionState& caption, int x, int y, bool leftButtonDown,
                   const CaptionArea& area) const;

private:
    int m_grabX = 0;
    int m_grabY = 0;
};

} // namespace quoralis
