#pragma once

#include "raster/TBitmap.h"

#include <QString>

namespace quoralis {

// Reads the picture a user chose. A name ending in ".jpg" or ".jpeg" (any case) is decoded to a
// private temporary BMP file, which is read and removed; any other name is read as a BMP, which
// its extension must say.
class PictureLoader {
public:
    // Throws AppError with the message for the user.
    static TBitmap load(const QString& path);

    // The extension from the last "." of the file name, dot included, or empty.
    static QString extensionOf(const QString& path);
};

} // namespace quoralis
