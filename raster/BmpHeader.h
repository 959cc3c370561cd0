#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quoralis {

class BmpSource;

// What the headers of a Windows or OS/2 BMP file say about its pixels, checked for sense before
// a single pixel is read or any pixel memory is allocated.
struct BmpHeader {
    // How the pixel data is laid out.
    enum class Encoding {
        Indexed,   // 1, 2, 4 or 8 bits of colour-table index per pixel, rows not compressed
        Bgr24,     // blue, green, red bytes per pixel: the surface's own row layout
        Bitfields, // 16 or 32 bits per pixel, each channel under a bit mask
        Rle8,      // run-length encoded 8-bit indices
        Rle4,      // run-length encoded 4-bit indices
        Rle24,     // run-length encoded blue, green, red pixels (OS/2)
    };

    static constexpr std::size_t fileHeaderBytes = 14;
    // Every header, the masks that may follow it and the largest colour table fit in this many
    // bytes from the start of the file, so the parser never needs more.
    static constexpr std::size_t maxPrefixBytes = fileHeaderBytes + 124 + 256 * 4;

    int width = 0;
    int height = 0;       // rows in the picture, always positive
    bool topDown = false; // the first row in the file is the top row
    int bitCount = 0;
    Encoding encoding = Encoding::Bgr24;
    std::uint64_t pixelOffset = 0; // where the pixel data starts in the file
    std::uint64_t rowBytes = 0;    // bytes per uncompressed row, padding included

    // Red, green and blue masks of a Bitfields picture (the defaults when the file names none).
    std::array<std::uint32_t, 3> masks{};

    // Blue, green, red of each colour-table entry; indices past the file's table read black.
    std::array<std::array<std::uint8_t, 3>, 256> palette{};
    int paletteSize = 0;

    bool isCompressed() const
    {
        return encoding == Encoding::Rle8 || encoding == Encoding::Rle4 ||
               encoding == Encoding::Rle24;
    }

    // Reads the headers from the start of a file of fileSize bytes; prefix holds at least the
    // first min(fileSize, maxPrefixBytes) bytes. Throws AppError::bitmapNotValid() for headers
    // that make no sense and AppError::pictureTooLarge() for a picture over the limits.
    static BmpHeader parse(std::span<const std::uint8_t> prefix, std::uint64_t fileSize);

    // Reads and parses the headers at the start of the source.
    static BmpHeader read(const BmpSource& source);
};

} // namespace quoralis
