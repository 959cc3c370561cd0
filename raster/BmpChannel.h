#pragma once

#include <cstdint>
#include <vector>

namespace quoralis {

// One colour channel of a bit-field pixel: where its bits sit, and how a value of any width
// scales to 8 bits (to the nearest of 0..255, so that a full channel reads as 255).
class BmpChannel {
public:
    BmpChannel() = default;
    // The mask must be non-zero and one run of bits.
    explicit BmpChannel(std::uint32_t mask);

    static bool isContiguous(std::uint32_t mask);

    std::uint8_t operator()(std::uint32_t pixel) const
    {
        const std::uint32_t value = (pixel & m_mask) >> m_shift;
        if (!m_scaled.empty())
            return m_scaled[value];
        return std::uint8_t((std::uint64_t(value) * 255 + m_maximum / 2) / m_maximum);
    }

private:
    std::uint32_t m_mask = 0;
    int m_shift = 0;
    std::uint64_t m_maximum = 1;
    // Every scaled value, for channels narrow enough to make the table cheap to fill.
    std::vector<std::uint8_t> m_scaled;
};

} // namespace quoralis
