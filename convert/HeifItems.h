#pragma once

#include "convert/HeifBox.h"
#include "convert/HeifItemData.h"
#include "raster/Orientation.h"

#include <QSize>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace quoralis {

class PictureBytes;

// The items of a HEIF file as its "meta" box describes them, read by the program before libheif
// decodes anything, so that what a decode will cost is known from the boxes that declare it:
// the image-size property, the HEVC parameter sets or AV1 sequence headers of the configuration
// and of the coded data, a grid's or an overlay's own size, the tiles and layers they are made of,
// the alpha and depth planes.
class HeifItems {
public:
    // Reads the top-level boxes and the whole "meta" box. A file that is not HEIF, or whose boxes
    // are damaged, gives no items; libheif then says what is wrong. Throws AppError::excessData()
    // for a "meta" box over maxMetadataBytes.
    static HeifItems read(PictureBytes& file);

    HeifItems() = default;
    // The boxes point into the copy of the "meta" box that moves with them.
    HeifItems(HeifItems&&) = default;
    HeifItems& operator=(HeifItems&&) = default;
    HeifItems(const HeifItems&) = delete;
    HeifItems& operator=(const HeifItems&) = delete;

    std::uint32_t primary() const { return m_primary; }

    // Where the bytes libheif may read end: the "meta" box and the data of every item.
    std::uint64_t dataEnd() const { return m_dataEnd; }
    // The pixels that the image-size properties of all the file's pictures add up to.
    double declaredPixels() const { return m_declaredPixels; }

    // What decoding an item takes: the item itself, the tiles or layers it is made of, and the
    // alpha and depth planes that go with it.
    struct Decoding {
        QSize size;                    // of the item as decoded, empty when unknown
        std::optional<QSize> tooLarge; // the first picture of it over the program's limits
        double pixels = 0;  // decoded on the way: tiles, layers, planes, a coded size over its own
        bool known = false; // every size is declared, and a grid's tiles cover it
    };
    Decoding decoding(std::uint32_t item) const;

    // How libheif turns the item upright, from the rotation and mirror properties of its first
    // association (libheif reads no other); nothing when it has a transformation that is not a
    // turn or a mirror (a crop), which libheif must then apply itself.
    std::optional<Orientation> orientation(std::uint32_t item) const;

private:
    struct Item {
        std::uint32_t type = 0;
        std::vector<HeifBox> properties;      // in the order of the item's first association
        std::vector<std::uint32_t> parts;     // "dimg": tiles, layers, or the one item it shows
        std::vector<std::uint32_t> auxiliary; // items whose "auxl" points here: alpha, depth
        QSize derivedSize;                    // of a grid or an overlay, from its own data
        int gridRows = 0, gridColumns = 0;
        std::vector<HeifItemData::Extent> extents; // of the item's data, in order
        std::optional<QSize> codedSize; // what the headers in its coded data declare, if read
    };

    void parseMeta(PictureBytes& file, std::span<const std::uint8_t> meta);
    void readItemInfos(const HeifBox* iinf);
    void readReferences(const HeifBox* iref);
    void readProperties(const HeifBox* iprp);
    void readLocations(PictureBytes& file, const HeifBox* iloc, const HeifBox* idat);
    // The coded size of each coded picture's data, within a bound on the units walked.
    void readCodedSizes(PictureBytes& file, std::span<const std::uint8_t> idat);
    static QSize declaredSize(const Item& item);
    // Whether an item of that type is made of others: a grid or an overlay.
    static bool derivedFromParts(std::uint32_t type);

    std::vector<std::uint8_t> m_meta; // the "meta" box, which the boxes above point into
    std::map<std::uint32_t, Item> m_items;
    std::uint32_t m_primary = 0;
    std::uint64_t m_dataEnd = 0;
    double m_declaredPixels = 0;
};

} // namespace quoralis
