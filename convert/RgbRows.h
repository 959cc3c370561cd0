#pragma once

#include <cstdint>

namespace quoralis {

// Decoded rows of red-green-blue(-alpha) bytes turned into the blue-green-red rows the fits take.
// Transparent pixels are shown over white paper, as the stamp is printed.

void rgbToBgr(const std::uint8_t* rgb, std::uint8_t* bgr, int width);

// `premultiplied`: the colour channels are already scaled by alpha.
void rgbaOverWhiteToBgr(const std::uint8_t* rgba, std::uint8_t* bgr, int width, bool premultiplied);

} // namespace quoralis
