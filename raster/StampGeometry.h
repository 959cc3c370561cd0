#pragma once

#include "raster/Geometry.h"

namespace quoralis {

// The stamp canvas and the inset where the photo of a white-border stamp sits.
constexpr int stampWidth = 580;
constexpr int stampHeight = 330;
constexpr TRect stampRect{0, 0, stampWidth, stampHeight};
constexpr TRect insetRect{18, 18, 562, 313};
constexpr int insetWidth = insetRect.Width();   // 544
constexpr int insetHeight = insetRect.Height(); // 295

} // namespace quoralis
