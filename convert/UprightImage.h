#pragma once

#include "raster/Orientation.h"

#include <QImage>

namespace quoralis {

// A stored picture turned upright by its orientation, for the file dialogs' previews.
QImage turnedUpright(const QImage& stored, Orientation orientation);

} // namespace quoralis
