#include "convert/HeifTransforms.h"

#include <array>
#include <vector>

namespace quoralis {

namespace {

constexpr std::uint32_t fourcc(const char (&code)[5])
{
    return std::uint32_t(std::uint8_t(code[0])) << 24 | std::uint32_t(std::uint8_t(code[1])) << 16 |
           std::uint32_t(std::uint8_t(code[2])) << 8 | std::uint32_t(std::uint8_t(code[3]));
}

using Bytes = std::span<const std::uint8_t>;

std::uint32_t u16(Bytes bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) << 8 | bytes[at + 1];
}

std::uint32_t u32(Bytes bytes, std::size_t at)
{
    return u16(bytes, at) << 16 | u16(bytes, at + 2);
}

struct Box {
    std::uint32_t type;
    Bytes payload; // after the size and type (and the extended type of a "uuid" box)
};

// The boxes one after another in bytes; stops at the first whose size does not fit.
std::vector<Box> boxesIn(Bytes bytes)
{
    std::vector<Box> boxes;
    std::size_t at = 0;
    while (bytes.size() - at >= 8) {
        std::uint64_t size = u32(bytes, at);
        const std::uint32_t type = u32(bytes, at + 4);
        std::size_t header = 8;
        if (size == 1) {
            if (bytes.size() - at < 16)
                break;
            size = std::uint64_t(u32(bytes, at + 8)) << 32 | u32(bytes, at + 12);
            header = 16;
        } else if (size == 0) {
            size = bytes.size() - at; // to the end of the file
        }
        if (type == fourcc("uuid"))
            header += 16;
        if (size < header || size > bytes.size() - at)
            break;
        boxes.push_back(Box{type, bytes.subspan(at + header, std::size_t(size) - header)});
        at += std::size_t(size);
    }
    return boxes;
}

const Box* find(const std::vector<Box>& boxes, std::uint32_t type)
{
    for (const Box& box : boxes)
        if (box.type == type)
            return &box;
    return nullptr;
}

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

// The primary item's properties, in the order its associations list them; nothing when an
// association points outside the property container.
std::optional<std::vector<Box>> primaryProperties(const std::vector<Box>& meta)
{
    const Box* pitm = find(meta, fourcc("pitm"));
    const Box* iprp = find(meta, fourcc("iprp"));
    if (!pitm || !iprp || pitm->payload.size() < 6)
        return std::nullopt;
    const bool wideId = pitm->payload[0] != 0;
    if (wideId && pitm->payload.size() < 8)
        return std::nullopt;
    const std::uint32_t primary = wideId ? u32(pitm->payload, 4) : u16(pitm->payload, 4);

    const std::vector<Box> properties = boxesIn(iprp->payload);
    const Box* ipco = find(properties, fourcc("ipco"));
    if (!ipco)
        return std::nullopt;
    const std::vector<Box> container = boxesIn(ipco->payload);

    std::vector<Box> associated;
    for (const Box& ipma : properties) {
        if (ipma.type != fourcc("ipma"))
            continue;
        const Bytes p = ipma.payload;
        if (p.size() < 8)
            return std::nullopt;
        const bool wideItem = p[0] >= 1;
        const bool wideIndex = (p[3] & 1) != 0;
        const std::uint32_t entries = u32(p, 4);
        std::size_t at = 8;
        for (std::uint32_t e = 0; e < entries; ++e) {
            const std::size_t idBytes = wideItem ? 4 : 2;
            if (p.size() - at < idBytes + 1)
                return std::nullopt;
            const std::uint32_t item = wideItem ? u32(p, at) : u16(p, at);
            const std::size_t count = p[at + idBytes];
            at += idBytes + 1;
            const std::size_t indexBytes = wideIndex ? 2 : 1;
            if (p.size() - at < count * indexBytes)
                return std::nullopt;
            for (std::size_t i = 0; i < count; ++i, at += indexBytes) {
                const std::uint32_t index = wideIndex ? u16(p, at) & 0x7FFF : p[at] & 0x7F;
                if (item != primary || index == 0) // index 0: no property
                    continue;
                if (index > container.size())
                    return std::nullopt;
                associated.push_back(container[index - 1]);
            }
        }
    }
    return associated;
}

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

std::optional<Orientation> readHeifOrientation(std::span<const std::uint8_t> file)
{
    const std::vector<Box> top = boxesIn(file);
    const Box* meta = find(top, fourcc("meta"));
    if (!meta || meta->payload.size() < 4)
        return std::nullopt;
    const auto properties = primaryProperties(boxesIn(meta->payload.subspan(4)));
    if (!properties)
        return std::nullopt;
    Orientation orientation = Orientation::Normal;
    for (const Box& property : *properties) {
        if (property.type == fourcc("clap"))
            return std::nullopt;
        if (property.type != fourcc("irot") && property.type != fourcc("imir"))
            continue;
        if (property.payload.empty())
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
