#pragma once

#include "raster/TBitmap.h"
#include "tests/support/TestData.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace quoralis::test {

// "" when the surface holds the reference picture's red, green and blue, each channel within
// `tolerance`, else where they first differ and how many pixels do. The surface has no alpha, so
// only the reference's opaque pixels are compared.
std::string differenceFrom(const TBitmap& bitmap, const QImage& reference, int tolerance = 0);

std::span<const std::uint8_t> asSpan(const QByteArray& bytes);

// Decodes BMP bytes held in memory.
TBitmap decodeBmp(const QByteArray& bytes);

// A distinct colour for each colour-table index, and a table of the first `size` of them.
TColor paletteColor(int index);
std::vector<TColor> makePalette(int size);

} // namespace quoralis::test
