/*
 * Turns stored rows of uncompressed pixels into blue-green-red bytes. The constructor prepares the
 * channel extractors for bit-field pictures, and convert() picks the loop by bit count: table
 * lookup up to 8 bits, masks for 16 and 32, a plain copy for 24. For a row cut short, pixelsIn()
 * gives the pixel count that convert() may be asked for.
 */
#include "raster/BmpRowReader.h"

#include <algorithm>
#include <cstring>

namespace quoralis {

BmpRowReader::BmpRowReader(const BmpHeader& header) : m_header(header)
{
    if (header.encoding == BmpHeader::Encoding::Bitfields) {
        m_red = BmpChannel(header.masks[0]);
        m_green = BmpChannel(header.masks[1]);
        m_blue = BmpChannel(header.masks[2]);
    }
}

int BmpRowReader::pixelsIn(std::uint64_t bytes) const
{
    // The division drops a partly stored pixel, and the width cap keeps padding from counting: at
    // 4 bits and width 5, 4 bytes could hold 8 pixels but give 5.
    return int(std::min<std::uint64_t>(bytes * 8 / std::uint64_t(m_header.bitCount),
                                       std::uint64_t(m_header.width)));
}

void BmpRowReader::convert(const std::uint8_t* fileRow, std::uint8_t* surfaceRow, int pixels) const
{
    switch (m_header.bitCount) {
    case 16:
        convert16(fileRow, surfaceRow, pixels);
        break;
    case 24:
        std::memcpy(surfaceRow, fileRow, std::size_t(pixels) * 3);
        break;
    case 32:
        convert32(fileRow, surfaceRow, pixels);
        break;
    default:
        convertIndexed(fileRow, surfaceRow, pixels);
        break;
    }
}

void BmpRowReader::convertIndexed(const std::uint8_t* fileRow, std::uint8_t* surfaceRow,
                                  int pixels) const
{
    // The leftmost pixel sits in the most significant bits of each byte.
    const int bits = m_header.bitCount;
    const int perByte = 8 / bits;
    const unsigned indexMask = (1u << bits) - 1;
    for (int x = 0; x < pixels; ++x) {
        // At 4 bits, pixel 2 takes byte 1 shifted by 4, its high half, and pixel 3 the same byte
        // shifted by 0.
        const int shift = 8 - bits * (x % perByte + 1);
        const unsigned index = unsigned(fileRow[x / perByte] >> shift) & indexMask;
        // An index of at most 8 bits always fits the 256 entries, and those the file did not fill
        // are zero, hence black.
        std::memcpy(surfaceRow + std::size_t(x) * 3, m_header.palette[index].data(), 3);
    }
}

void BmpRowReader::convert16(const std::uint8_t* fileRow, std::uint8_t* surfaceRow,
                             int pixels) const
{
    for (int x = 0; x < pixels; ++x) {
        const std::uint8_t* in = fileRow + std::size_t(x) * 2;
        // Assembled byte by byte, so the result does not depend on the machine's byte order.
        const std::uint32_t pixel = std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8;
        std::uint8_t* out = surfaceRow + std::size_t(x) * 3;
        out[0] = m_blue(pixel);
        out[1] = m_green(pixel);
        out[2] = m_red(pixel);
    }
}

void BmpRowReader::convert32(const std::uint8_t* fileRow, std::uint8_t* surfaceRow,
                             int pixels) const
{
    for (int x = 0; x < pixels; ++x) {
        const std::uint8_t* in = fileRow + std::size_t(x) * 4;
        // Each byte is widened before its shift, as a promoted int could overflow when shifted by
        // 24.
        const std::uint32_t pixel = std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 |
                                    std::uint32_t(in[2]) << 16 | std::uint32_t(in[3]) << 24;
        std::uint8_t* out = surfaceRow + std::size_t(x) * 3;
        out[0] = m_blue(pixel);
        out[1] = m_green(pixel);
        out[2] = m_red(pixel);
    }
}

} // namespace quoralis
