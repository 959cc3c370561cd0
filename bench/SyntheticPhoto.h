#pragma once

#include "raster/TBitmap.h"

#include <cstdint>
#include <vector>

namespace quoralis::bench {

// Photo-like pixels for the benchmarks: smooth colour gradients and soft shapes with a fine
// grain, which JPEG compresses at quality 90 to about what a camera picture takes per pixel.
class SyntheticPhoto {
public:
    SyntheticPhoto(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Row y as red, green, blue bytes (3 * width()).
    void rgbRow(int y, std::uint8_t* out);

    // The whole picture as a surface.
    TBitmap bitmap();

private:
    int m_width, m_height;
    std::vector<int> m_columnWave[3], m_rowWave[3];
    std::uint64_t m_grain = 0x9E3779B97F4A7C15ull;
};

} // namespace quoralis::bench
