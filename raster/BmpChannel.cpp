#include "raster/BmpChannel.h"

#include <bit>

namespace quoralis {

namespace {

// Wider channels are scaled pixel by pixel: filling a table costs more than most pictures save.
constexpr int maxTableBits = 10;

} // namespace

BmpChannel::BmpChannel(std::uint32_t mask)
    : m_mask(mask), m_shift(std::countr_zero(mask)),
      m_maximum((std::uint64_t(1) << std::popcount(mask)) - 1)
{
    if (std::popcount(mask) <= maxTableBits) {
        m_scaled.resize(std::size_t(m_maximum) + 1);
        for (std::uint64_t value = 0; value <= m_maximum; ++value)
            m_scaled[std::size_t(value)] = std::uint8_t((value * 255 + m_maximum / 2) / m_maximum);
    }
}

bool BmpChannel::isContiguous(std::uint32_t mask)
{
    if (mask == 0)
        return false;
    const std::uint32_t shifted = mask >> std::countr_zero(mask);
    return (shifted & (shifted + 1)) == 0;
}

} // namespace quoralis
