#pragma once

#include "raster/BmpHeader.h"

#include <QImage>

#include <cstdint>
#include <span>

namespace quoralis {

// Expands run-length encoded pixel data (RLE8, RLE4, OS/2's RLE24) into a surface whose pixels
// are all black beforehand. Pixels the data never reaches (skipped by a delta, or left when a
// line or the picture ends early or the data runs out) stay black. Runs and deltas that reach
// past a row's end or the picture's top are cut there, so malformed data never writes outside
// the surface.
class BmpRleDecoder {
public:
    static void decode(const BmpHeader& header, std::span<const std::uint8_t> data, QImage& image);
};

} // namespace quoralis
