/*
 * Builds a picture from tabulated waves plus pseudo-random grain. The constructor computes one
 * value per column and one per row for each channel, so rgbRow needs no sine or cosine per pixel.
 * The grain state moves on once per pixel and carries over between calls, so a row asked for twice
 * gets different grain, and equal pictures need the same calls in the same order on fresh objects.
 * bitmap() asks for the rows from the top.
 */
#include "bench/SyntheticPhoto.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quoralis::bench {

SyntheticPhoto::SyntheticPhoto(int width, int height) : m_width(width), m_height(height)
{
    // Waves along each axis per channel; their products make the soft shapes.
    const double pi2 = 2 * std::numbers::pi;
    for (int c = 0; c < 3; ++c) {
        m_columnWave[c].resize(std::size_t(width));
        m_rowWave[c].resize(std::size_t(height));
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width;
            m_columnWave[c][std::size_t(x)] =
                int(60 * std::sin(pi2 * (1.3 + 0.4 * c) * u) + 25 * std::sin(pi2 * 7.1 * u + c));
        }
        for (int y = 0; y < height; ++y) {
            const double v = double(y) / height;
            m_rowWave[c][std::size_t(y)] = int(50 * std::cos(pi2 * (0.9 + 0.3 * c) * v) +
                                               20 * std::sin(pi2 * 5.3 * v + 2 * c));
        }
    }
}

void SyntheticPhoto::rgbRow(int y, std::uint8_t* out)
{
    for (int x = 0; x < m_width; ++x) {
        // xorshift64: a sensor's grain, mostly in brightness and a little in colour.
        m_grain ^= m_grain << 13;
        m_grain ^= m_grain >> 7;
        m_grain ^= m_grain << 17;
        const int brightness = int(m_grain % 29) - 14;
        for (int c = 0; c < 3; ++c) {
            const int colour = int(m_grain >> (20 + 8 * c) & 7) - 3;
            const int column = m_columnWave[c][std::size_t(x)], row = m_rowWave[c][std::size_t(y)];
            // The column wave stays within 85 and the row wave within 70, so the sum can approach
            // 128 + 85 + 70 + 92 + 14 + 4 = 393; without the clamp, bright pixels would wrap round
            // to dark ones.
            const int value = 128 + column + row + column * row / 64 + brightness + colour;
            *out++ = std::uint8_t(std::clamp(value, 0, 255));
        }
    }
}

TBitmap SyntheticPhoto::bitmap()
{
    TBitmap picture(m_width, m_height);
    std::vector<std::uint8_t> rgb(std::size_t(m_width) * 3);
    for (int y = 0; y < m_height; ++y) {
        rgbRow(y, rgb.data());
        std::uint8_t* bgr = picture.scanLine(y);
        for (int x = 0; x < m_width; ++x) {
            bgr[3 * x] = rgb[3 * x + 2];
            bgr[3 * x + 1] = rgb[3 * x + 1];
            bgr[3 * x + 2] = rgb[3 * x];
        }
    }
    return picture;
}

} // namespace quoralis::bench
