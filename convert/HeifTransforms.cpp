#include "convert/HeifTransforms.h"

#include <array>
#include <utility>

namespace quoralis {

namespace {

constexpr auto fourcc = HeifBox::fourcc;

// Each orientation as where it takes a stored point (x, y), taken from the picture's centre
// with y growing downwards: to (m[0] x + m[1] y, m[2] x + m[3] y).
using Matrix = std::array<int, 4>;
constexpr std::array<Matrix, 8> matrices = {{
    {1, 0, 0, 1},   // Normal
    {-1, 0, 0, 1},  // MirrorHorizontal
    {-1, 0, 0, -1}, // Rotate180
    {1, 0, 0, -1},  // MirrorVertical
    {0, 1, 1, 0},   // Transpose
    {0, -1, 1, 0},  // Rotate90
    {0, -1, -1, 0}, // Transverse
    {0, 1, -1, 0},  // Rotate270
}};

} // namespace

Orientation composeOrientations(Orientation first, Orientation then)
{
    const Matrix& a = matrices[std::size_t(first) - 1];
    const Matrix& b = matrices[std::size_t(then) - 1];
    const Matrix product = {b[0] * a[0] + b[1] * a[2], b[0] * a[1] + b[1] * a[3],
                            b[2] * a[0] + b[3] * a[2], b[2] * a[1] + b[3] * a[3]};
    for (std::size_t i = 0; i < matrices.size(); ++i)
        if (matrices[i] == product)
            return Orientation(i + 1);
    return Orientation::Normal; // unreachable: the eight form a group
}

std::optional<Orientation> heifOrientation(const std::vector<HeifBox>& properties)
{
    Orientation orientation = Orientation::Normal;
    bool turned = false, mirrored = false;
    for (const HeifBox& property : properties) {
        if (property.type == fourcc("clap"))
            return std::nullopt;
        if (property.type != fourcc("irot") && property.type != fourcc("imir"))
            continue;
        // libheif refuses a second turn or a second mirror; so does the decode it is left to.
        bool& seen = property.type == fourcc("irot") ? turned : mirrored;
        if (property.payload.empty() || std::exchange(seen, true))
            return std::nullopt;
        const std::uint8_t value = property.payload[0];
        Orientation step;
        if (property.type == fourcc("irot")) {
            // Turned anticlockwise by quarter turns.
            constexpr Orientation turns[] = {Orientation::Normal, Orientation::Rotate270,
                                             Orientation::Rotate180, Orientation::Rotate90};
            step = turns[value & 3];
        } else {
            // libheif's reading, which viewers built on it show: 0 exchanges top and bottom,
            // 1 left and right.
            step = (value & 1) ? Orientation::MirrorHorizontal : Orientation::MirrorVertical;
        }
        orientation = composeOrientations(orientation, step);
    }
    return orientation;
}

} // namespace quoralis
