#pragma once

#include "raster/Geometry.h"

namespace quoralis {

// The largest centred rectangle of a width × height picture that has the shape a:b. Integer
// arithmetic rounds down, so an odd pixel is cut at the bottom or at the right. A picture so thin
// that the crop would round to no rows or columns keeps one.
TRect CenterCrop(int width, int height, int a, int b);

} // namespace quoralis
