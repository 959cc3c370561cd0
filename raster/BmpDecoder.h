#pragma once

#include "raster/TBitmap.h"

#include <QString>

#include <cstdint>
#include <span>

namespace quoralis {

// Reads Windows BMP files of every bit depth and compression into a surface.
//
// Damage confined to the pixel data still gives a picture, always the same one: pixels the file
// does not hold (it ends early, or run-length data skips or never reaches them) are black, as are
// colour-table indices past the table's end, and runs past a row's end are cut there.
class BmpDecoder {
public:
    // Throws AppError::bitmapNotValid() for anything that is not a valid BMP, and
    // AppError::pictureTooLarge() before allocating pixels for a picture over the limits.
    static TBitmap decode(std::span<const std::uint8_t> bytes);

    // As decode(), reading the file; throws AppError::cannotOpenFile() when it cannot be opened
    // or is not a regular file.
    // Uncompressed rows go from the file into the surface band by band, never the whole file
    // into memory first.
    static TBitmap decodeFile(const QString& path);
};

} // namespace quoralis
