#include "caption/CaptionDrag.h"

namespace quoralis {

void CaptionDrag::mouseDown(int x, int y)
{
    m_grabX = x;
    m_grabY = y;
}

void CaptionDrag::mouseMove(CaptionState& caption, int x, int y, bool leftButtonDown,
                            const CaptionArea& area) const
{
    if (!leftButtonDown)
        return;
    const TSize box = caption.box();

    // Each axis is judged alone, and a move that would touch or cross a bound is refused whole.
    const int newLeft = caption.left + x - m_grabX;
    if (newLeft > area.left + area.marginX && newLeft + box.cx < area.rightLimit())
        caption.left = newLeft;

    const int newTop = caption.top + y - m_grabY;
    if (newTop > area.top + area.marginY && newTop + box.cy < area.bottomLimit())
        caption.top = newTop;
}

} // namespace quoralis
