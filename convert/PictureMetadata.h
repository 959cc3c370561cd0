#pragma once

#include "raster/Orientation.h"

#include <QByteArray>

namespace quoralis {

// What a picture file says about its pixels besides the pixels: how to turn them upright, and
// the ICC profile of their colours (empty when the file has none).
struct PictureMetadata {
    Orientation orientation = Orientation::Normal;
    QByteArray iccProfile;
};

} // namespace quoralis
