#pragma once

#include <cstddef>
#include <cstdint>

namespace quoralis {

// How CopyRect combines a source pixel S with a destination pixel D, bitwise on each channel.
enum TCopyMode {
    WHITENESS, // all bits set; S ignored
    SRCCOPY,   // S
    DSTINVERT, // NOT D; S ignored
    SRCERASE,  // S AND NOT D
    SRCPAINT,  // S OR D
};

// Combines one run of bytes of a row; source and destination runs must not overlap.
void combineRow(TCopyMode mode, std::uint8_t* destination, const std::uint8_t* source,
                std::size_t bytes);

} // namespace quoralis
