#pragma once

#include <QPainterPath>
#include <QRegion>

namespace quoralis {

// The outline of a shaped window, as a union of rounded rectangles: the pixels it covers (a pixel
// whose centre lies inside, what cuts the window and limits its input) and the smooth curve of
// its edge, for painting the edge anti-aliased where the window system does not cut the window.
class WindowOutline {
public:
    // Adds a rectangle (left, top, right, bottom; right and bottom exclusive) whose corners are
    // rounded by an ellipse of the given size, limited to the rectangle.
    void addRoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                      int ellipseHeight);

    const QRegion& region() const { return m_region; }
    const QPainterPath& edge() const { return m_edge; }
    // The pixels that lie wholly inside the edge: what may be painted opaque over an anti-aliased
    // edge without making it a staircase again.
    const QRegion& interior() const { return m_interior; }

private:
    QRegion m_region;
    QPainterPath m_edge;
    QRegion m_interior;
};

} // namespace quoralis
