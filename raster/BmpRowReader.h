#pragma once

#include "raster/BmpChannel.h"
#include "raster/BmpHeader.h"

#include <cstdint>

namespace quoralis {

// Turns rows of an uncompressed BMP picture into surface rows of blue, green, red bytes.
class BmpRowReader {
public:
    explicit BmpRowReader(const BmpHeader& header);

    // Converts the first `pixels` pixels of one file row; the file row holds at least their bytes.
    void convert(const std::uint8_t* fileRow, std::uint8_t* surfaceRow, int pixels) const;

    // How many whole pixels the first `bytes` bytes of a file row hold.
    int pixelsIn(std::uint64_t bytes) const;

private:
    void convertIndexed(const std::uint8_t* fileRow, std::uint8_t* surfaceRow, int pixels) const;
    void convert16(const std::uint8_t* fileRow, std::uint8_t* surfaceRow, int pixels) const;
    void convert32(const std::uint8_t* fileRow, std::uint8_t* surfaceRow, int pixels) const;

    const BmpHeader& m_header;
    BmpChannel m_red, m_green, m_blue;
};

} // namespace quoralis
