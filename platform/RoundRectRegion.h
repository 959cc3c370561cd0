#pragma once

#include <QRegion>

namespace quoralis {

// The region of a rectangle (left, top, right, bottom; right and bottom exclusive) whose corners
// are rounded by an ellipse of the given width and height. An ellipse larger than the rectangle
// is limited to it, so a too-tall ellipse gives an oval with straight stretches along the long
// sides. A pixel belongs to the region when its centre lies inside the rounded outline.
QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth,
                        int ellipseHeight);

} // namespace quoralis
