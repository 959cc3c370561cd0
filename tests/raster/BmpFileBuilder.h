#pragma once

#include "raster/TColor.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace quoralis::test {

// Builds a small BMP file field by field, so that a test can set any one field to nonsense.
// The defaults make a valid 2×2 24-bit picture with a 40-byte header.
struct BmpFileBuilder {
    std::uint32_t headerSize = 40; // 12 writes an OS/2 1.x header with 3-byte colour entries
    std::int64_t width = 2;        // written as 32 bits (16 in a 12-byte header)
    std::int64_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    // Red, green, blue and optionally alpha masks: inside a header of 52 bytes or more, else
    // right after it.
    std::vector<std::uint32_t> masks;
    std::vector<TColor> palette;
    QByteArray pixels;                        // the pixel data exactly as stored
    std::optional<std::uint32_t> pixelOffset; // default: right after the colour table
    char magic[2] = {'B', 'M'};

    QByteArray build() const;

    // Rows of `width` values of `bitsPerPixel` bits each, packed most significant first and
    // padded to 4 bytes; rows are given in file order.
    static QByteArray packRows(const std::vector<std::vector<std::uint32_t>>& rows,
                               int bitsPerPixel);
};

} // namespace quoralis::test
