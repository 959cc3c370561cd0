#pragma once

#include "TBitmap.h"

#include <QString>

#include <cstdint>
#include <span>

namespace quoralis {

// Reads Windows BMP files of every bit depth and compression into a surface.
class BmpDecoder {
public:
    // Throws AppError::bitmapNotValid() for anything that is not a valid BMP, and
    // AppError::pictureTooLarge() before allocating pixels for a picture over the limits.
    static TBitmap decode(std::span<const std::uint8_t> bytes);

    // As decode(), reading the file; throws AppError::cannotOpenFile() when it cannot be opened.
    static TBitmap decodeFile(const QString& path);
};

} // namespace quoralis
