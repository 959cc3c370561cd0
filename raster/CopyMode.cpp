/*
 * Applies one bitwise copy mode to a run of bytes, each byte on its own, so pixel boundaries do
 * not matter here.
 */
#include "raster/CopyMode.h"

#include <cstring>

namespace quoralis {

void combineRow(TCopyMode mode, std::uint8_t* destination, const std::uint8_t* source,
                std::size_t bytes)
{
    // Plain byte loops: the compiler turns each into vector code over the whole run.
    switch (mode) {
    case WHITENESS:
        std::memset(destination, 0xFF, bytes);
        break;
    case SRCCOPY:
        std::memcpy(destination, source, bytes);
        break;
    case DSTINVERT:
        for (std::size_t i = 0; i < bytes; ++i)
            destination[i] = std::uint8_t(~destination[i]);
        break;
    // Source 0xF0 over destination 0x3C gives 0xF0 AND 0xC3, which is 0xC0. Run after DSTINVERT,
    // this amounts to source AND the destination's earlier value.
    case SRCERASE:
        for (std::size_t i = 0; i < bytes; ++i)
            destination[i] = std::uint8_t(source[i] & ~destination[i]);
        break;
    case SRCPAINT:
        for (std::size_t i = 0; i < bytes; ++i)
            destination[i] = std::uint8_t(source[i] | destination[i]);
        break;
    }
}

} // namespace quoralis
