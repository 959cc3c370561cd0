#pragma once

#include "convert/FittedPicture.h"

#include <QString>

namespace quoralis {

// Reads the primary picture of a HEIF file (HEIC from phones, and AVIF) through libheif and fits
// it to the stamp: upright by its rotation and mirror, in sRGB by its colour profile,
// transparent parts over white.
class HeifPictureReader {
public:
    // Throws AppError: "Cannot open file %s", the picture size limit (checked before any pixel
    // is decoded), or the message for a file that is damaged or not HEIF.
    static FittedPicture fit(const QString& path);
};

} // namespace quoralis
