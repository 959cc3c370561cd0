/*
 * Builds a whole 24-bit BMP in memory: encode() sizes one zeroed buffer, copies in the header from
 * header24() and then places each surface row. Both take the row length from rowStride24(), so the
 * sizes in the header match the layout.
 */
#include "raster/BmpEncoder.h"

#include <cstring>

namespace quoralis {

namespace {

// Low byte first; higher bits are dropped, so put32() can pass its value unmasked.
void put16(std::uint8_t* at, std::uint32_t value)
{
    at[0] = std::uint8_t(value);
    at[1] = std::uint8_t(value >> 8);
}

void put32(std::uint8_t* at, std::uint32_t value)
{
    put16(at, value);
    put16(at + 2, value >> 16);
}

} // namespace

std::array<std::uint8_t, BmpEncoder::headerBytes> BmpEncoder::header24(int width, int height)
{
    std::array<std::uint8_t, headerBytes> h{};
    const auto imageBytes = std::uint32_t(rowStride24(width) * height);
    h[0] = 'B';
    h[1] = 'M';
    put32(&h[2], headerBytes + imageBytes); // file size
    put32(&h[10], headerBytes);             // offset of the pixels
    put32(&h[14], 40);                      // information header size
    put32(&h[18], std::uint32_t(width));
    put32(&h[22], std::uint32_t(height)); // positive: rows bottom-up
    put16(&h[26], 1);                     // planes
    put16(&h[28], 24);                    // bits per pixel
    put32(&h[30], 0);                     // no compression
    put32(&h[34], imageBytes);
    return h;
}

QByteArray BmpEncoder::encode(const TBitmap& bitmap)
{
    const int width = bitmap.Width(), height = bitmap.Height();
    const qsizetype stride = rowStride24(width);
    // The zero fill supplies the row padding: width 5 gives 15 pixel bytes in a stride of 16.
    QByteArray bytes(headerBytes + stride * height, '\0');
    auto* out = reinterpret_cast<std::uint8_t*>(bytes.data());
    const auto header = header24(width, height);
    std::memcpy(out, header.data(), header.size());
    // With height 3, row 0 lands two strides past the header.
    for (int y = 0; y < height; ++y)
        std::memcpy(out + headerBytes + (height - 1 - y) * stride, bitmap.scanLine(y),
                    size_t(width) * 3);
    return bytes;
}

} // namespace quoralis
