#pragma once

#include "raster/TBitmap.h"

#include <QSize>

namespace quoralis {

// A chosen picture fitted to the stamp: to the whole 580 × 330 canvas, and to the 544 × 295 inset.
struct FittedPicture {
    TBitmap stamp;
    TBitmap inset;
    QSize size; // the picture's own size, upright
};

} // namespace quoralis
