/*
 * Serialises the builder's fields into the bytes of a BMP file without checking them, so
 * contradictory values reach the decoder as given. Everything between the 14-byte file header and
 * the pixels is gathered first, since the file size and pixel offset depend on its length.
 * packRows is a separate step whose result a caller can store in pixels before calling build.
 */
#include "tests/raster/BmpFileBuilder.h"

#include <algorithm>

namespace quoralis::test {

namespace {

// Appends the low bytes of value, least significant first: 2835 in four bytes is 13 0B 00 00 in
// hex. Higher bits are dropped, so a negative height keeps its two's complement form.
void put(QByteArray& bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i) & 0xFF));
}

} // namespace

QByteArray BmpFileBuilder::build() const
{
    QByteArray info;
    put(info, headerSize, 4);
    if (headerSize == 12) {
        put(info, std::uint64_t(width), 2);
        put(info, std::uint64_t(height), 2);
        put(info, planes, 2);
        put(info, bitCount, 2);
    } else {
        put(info, std::uint64_t(width), 4);
        put(info, std::uint64_t(height), 4);
        put(info, planes, 2);
        put(info, bitCount, 2);
        put(info, compression, 4);
        put(info, std::uint64_t(pixels.size()), 4);
        put(info, 2835, 4); // 72 dpi
        put(info, 2835, 4);
        put(info, colorsUsed, 4);
        put(info, 0, 4);
    }
    // The common 40 bytes plus three masks of 4 bytes make 52.
    const bool masksInside = headerSize >= 52;
    if (masksInside)
        for (std::uint32_t mask : masks)
            put(info, mask, 4);
    // A nonsense size is written as it is, but the header's body stops at the largest real one.
    const qsizetype bodyBytes = std::min<qsizetype>(headerSize, 124);
    if (info.size() < bodyBytes)
        info.append(QByteArray(bodyBytes - info.size(), '\0'));
    // A 16-byte header is cut from the 40 bytes written above, a 64-byte one is zero-filled. This
    // must come before outside masks and the palette are added, or they would be cut off too.
    info.truncate(bodyBytes);
    if (!masksInside)
        for (std::uint32_t mask : masks)
            put(info, mask, 4);
    for (TColor color : palette) {
        put(info,
            std::uint64_t(blueOf(color)) | std::uint64_t(greenOf(color)) << 8 |
                std::uint64_t(redOf(color)) << 16,
            headerSize == 12 ? 3 : 4);
    }

    // An explicit offset changes this field alone; no gap is inserted before the pixels.
    const std::uint32_t offset = pixelOffset.value_or(std::uint32_t(14 + info.size()));
    QByteArray file;
    // The length is given because magic has no terminating zero.
    file.append(magic, 2);
    put(file, std::uint64_t(14 + info.size() + pixels.size()), 4);
    put(file, 0, 4);
    put(file, offset, 4);
    file.append(info);
    file.append(pixels);
    return file;
}

QByteArray BmpFileBuilder::packRows(const std::vector<std::vector<std::uint32_t>>& rows,
                                    int bitsPerPixel)
{
    QByteArray bytes;
    for (const auto& row : rows) {
        QByteArray packed;
        if (bitsPerPixel >= 8) {
            for (std::uint32_t value : row)
                put(packed, value, bitsPerPixel / 8);
        } else {
            // Below 8 bits, the width must divide 8 (1, 2 or 4), because a byte is flushed when
            // the count is exactly 8.
            std::uint32_t accumulator = 0;
            int bits = 0;
            for (std::uint32_t value : row) {
                accumulator = accumulator << bitsPerPixel | value;
                bits += bitsPerPixel;
                if (bits == 8) {
                    packed.append(char(accumulator));
                    accumulator = 0;
                    bits = 0;
                }
            }
            // A partly filled last byte is moved to the high end: the one-bit values 1, 0, 1
            // become A0 in hex.
            if (bits > 0)
                packed.append(char(accumulator << (8 - bits)));
        }
        while (packed.size() % 4 != 0)
            packed.append('\0');
        bytes.append(packed);
    }
    return bytes;
}

} // namespace quoralis::test
