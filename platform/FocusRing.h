#pragma once

#include <QImage>
#include <QRegion>

namespace quoralis {

// The focus mark of a picture drawn on a plain background: a band `width` pixels wide that runs
// `gap` pixels outside the outline of the picture's main shape, so that it follows a rounded
// button or an option's circle rather than the picture's rectangle. The background is the colour
// of the top-left pixel; the main shape is the largest connected area of pixels that clearly
// differ from it. In the picture's coordinates, reaching beyond the picture by gap + width.
QRegion focusRing(const QImage& picture, int gap = 1, int width = 2);

} // namespace quoralis
