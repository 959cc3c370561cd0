#pragma once

#include <cstdint>

namespace quoralis {

// How a picture's stored pixels are turned and flipped to be seen upright: the eight values of
// the EXIF Orientation tag. Values 5 to 8 swap the picture's width and height.
enum class Orientation : std::uint8_t {
    Normal = 1,           // as stored
    MirrorHorizontal = 2, // left and right swapped
    Rotate180 = 3,
    MirrorVertical = 4, // top and bottom swapped
    Transpose = 5,      // mirrored across the top-left to bottom-right diagonal
    Rotate90 = 6,       // turned a quarter clockwise to be seen upright
    Transverse = 7,     // mirrored across the top-right to bottom-left diagonal
    Rotate270 = 8,      // turned a quarter anticlockwise to be seen upright
};

constexpr bool swapsSides(Orientation orientation)
{
    return std::uint8_t(orientation) >= 5;
}

} // namespace quoralis
