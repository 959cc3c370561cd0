#pragma once

#include "raster/TBitmap.h"

#include <QByteArray>

#include <array>
#include <cstdint>

namespace quoralis {

// Writes uncompressed 24-bit Windows BMP files: a 14-byte file header, a 40-byte information
// header, no colour table, rows bottom-up and padded to a multiple of 4 bytes.
class BmpEncoder {
public:
    static constexpr int headerBytes = 54;

    static std::array<std::uint8_t, headerBytes> header24(int width, int height);
    static qsizetype rowStride24(int width) { return (qsizetype(width) * 3 + 3) / 4 * 4; }
    static QByteArray encode(const TBitmap& bitmap);
};

} // namespace quoralis
