// What decoding a HEIF file's items costs, from the sizes their boxes declare.
#include "convert/Av1Configuration.h"
#include "convert/FieldReader.h"
#include "convert/HeifItems.h"
#include "convert/HeifTransforms.h"
#include "convert/HevcConfiguration.h"
#include "raster/PictureLimits.h"

#include <algorithm>
#include <climits>

namespace quoralis {

namespace {

constexpr auto fourcc = HeifBox::fourcc;

// Tiles, layers and planes visited for one item; a grid has at most 65,536 tiles.
constexpr int maxVisits = 1 << 17;

} // namespace

// A grid or an overlay answers with the size in its own data, even if it has an "ispe" too. Other
// items give their first readable "ispe", each side capped at INT_MAX, or an empty size, which
// decoding() counts as unknown.
QSize HeifItems::declaredSize(const Item& item)
{
    if (derivedFromParts(item.type))
        return item.derivedSize;
    for (const HeifBox& property : item.properties)
        if (property.type == fourcc("ispe")) {
            FieldReader fields(property.payload);
            fields.read(4);
            const std::uint64_t width = fields.read(4), height = fields.read(4);
            if (!fields.failed())
                return QSize(int(std::min<std::uint64_t>(width, INT_MAX)),
                             int(std::min<std::uint64_t>(height, INT_MAX)));
        }
    return {};
}

// Walks depth first from the item through its parts and planes, adding up pixels. The known flag
// starts true and can only turn false, so one item without a size spoils the whole answer.
HeifItems::Decoding HeifItems::decoding(std::uint32_t item) const
{
    Decoding decoding;
    decoding.known = true;
    int visits = 0;
    const auto check = [&](QSize size) {
        if (!decoding.tooLarge && !size.isEmpty() &&
            !PictureLimits::accepts(size.width(), size.height()))
            decoding.tooLarge = size;
    };
    // An unset QSize is -1 by -1, so its area comes out as 1, not 0.
    const auto area = [](QSize size) { return double(size.width()) * double(size.height()); };
    const auto sizeOf = [&](std::uint32_t id) {
        const auto found = m_items.find(id);
        return found == m_items.end() ? QSize() : declaredSize(found->second);
    };
    const auto visit = [&](const auto& self, std::uint32_t id, int depth) -> void {
        const auto found = m_items.find(id);
        // The depth limit ends reference loops, and the visit limit bounds items that share parts,
        // since a shared part is counted each time it is reached.
        if (found == m_items.end() || depth > 8 || ++visits > maxVisits) {
            decoding.known = false;
            return;
        }
        const Item& visited = found->second;
        const QSize size = declaredSize(visited);
        // A coded picture is decoded at the size of its parameter set, whatever "ispe" says.
        QSize coded;
        for (const HeifBox& property : visited.properties)
            if (property.type == fourcc("hvcC"))
                coded = hevcPictureSize(property.payload);
            else if (property.type == fourcc("av1C"))
                coded = av1PictureSize(property.payload);
        if (visited.type == fourcc("hvc1") || visited.type == fourcc("av01")) {
            const QSize inData = visited.codedSize.value_or(QSize());
            // The larger of the two claims counts: with 640x480 in the configuration and 4000x3000
            // in the data, coded becomes 4000x3000.
            if (area(inData) > area(coded))
                coded = inData;
            if (!visited.codedSize)
                decoding.known = false;
        }
        if (size.isEmpty())
            decoding.known = false;
        check(size);
        check(coded);
        if (depth == 0)
            decoding.size = size;
        // A grid's tiles, each the size of the first, must cover it, as its definition asks:
        // otherwise its size is not the tiles' but only the file's claim.
        if (visited.type == fourcc("grid")) {
            // For example, a 4032x3024 grid of 8 columns and 6 rows needs exactly 48 parts; tiles
            // of 512x512 span 4096x3072 and so cover it.
            const QSize tile = visited.parts.empty() ? QSize() : sizeOf(visited.parts.front());
            if (std::size_t(visited.gridRows * visited.gridColumns) != visited.parts.size() ||
                double(tile.width()) * visited.gridColumns < size.width() ||
                double(tile.height()) * visited.gridRows < size.height())
                decoding.known = false;
        }
        // The item asked for adds nothing unless its coded size is larger than its own;
        // HeifRoad::checkDecoding() weighs this sum against that own size. Parts and planes add
        // the larger of their two areas.
        if (depth > 0 || area(coded) > area(size))
            decoding.pixels += std::max(area(size), area(coded));
        if (derivedFromParts(visited.type) || visited.type == fourcc("iden"))
            for (std::uint32_t part : visited.parts)
                self(self, part, depth + 1);
        for (std::uint32_t plane : visited.auxiliary)
            self(self, plane, depth + 1);
    };
    visit(visit, item, 0);
    return decoding;
}

// An unknown item also gives nothing, and HeifRoad::feed() then leaves the turning to libheif.
std::optional<Orientation> HeifItems::orientation(std::uint32_t item) const
{
    const auto found = m_items.find(item);
    if (found == m_items.end())
        return std::nullopt;
    return heifOrientation(found->second.properties);
}

} // namespace quoralis
