/*
 * Walks a HEIF file's top-level boxes to the first "meta" box, copies it into memory and turns its
 * child boxes into a map of items keyed by id. HeifItems::read() finds and copies the box, then
 * parseMeta() runs one pass per kind of child box over the same m_items, and last reads sizes out
 * of the coded data. Later passes look up what earlier ones stored, so their order matters. Box
 * payloads are views into m_meta, which must stay unchanged while the items are in use. An item
 * left out or without a size makes decoding() report its cost as unknown.
 */
#include "convert/HeifItems.h"

#include "convert/Av1Configuration.h"
#include "convert/ChunkMetadata.h"
#include "convert/FieldReader.h"
#include "convert/HeifBox.h"
#include "convert/HeifItemData.h"
#include "convert/HevcConfiguration.h"
#include "convert/PictureBytes.h"
#include "raster/AppError.h"
#include "raster/Logging.h"

#include <algorithm>
#include <climits>

namespace quoralis {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr auto fourcc = HeifBox::fourcc;

// A HEIF file has a handful of boxes at its top; past this many it is not one.
constexpr int maxTopLevelBoxes = 1024;

constexpr auto boxesIn = HeifBox::boxesIn;
constexpr auto find = HeifBox::find;

} // namespace

// An "iden" item also shows another item but is not counted here: its size comes from "ispe" and
// not from its own data, so decoding() names it separately.
bool HeifItems::derivedFromParts(std::uint32_t type)
{
    return type == fourcc("grid") || type == fourcc("iovl");
}

HeifItems HeifItems::read(PictureBytes& file)
{
    HeifItems items;
    std::uint64_t at = 0;
    for (int box = 0; box < maxTopLevelBoxes && at < file.size(); ++box) {
        // Sixteen bytes hold the longest header read here: a 4-byte size, a 4-byte type and an
        // 8-byte size.
        FieldReader header(file.view(at, 16));
        std::uint64_t size = header.read(4);
        const std::uint32_t type = std::uint32_t(header.read(4));
        std::uint64_t headerSize = 8;
        // A size of 1 means that the real size follows the type in 8 bytes; 0 means that the box
        // runs to the end of the file.
        if (size == 1) {
            size = header.read(8);
            headerSize = 16;
        } else if (size == 0) {
            size = file.size() - at;
        }
        // A box smaller than its own header, say 4 bytes, would put the next header inside this
        // one, so the walk ends.
        if (header.failed() || size < headerSize)
            break;
        if (type == fourcc("meta")) {
            // Checked before the payload is viewed and copied, so that a huge declared size costs
            // no memory.
            if (size > maxMetadataBytes) {
                qCWarning(lcLoading) << "refused: a HEIF meta box of" << size << "bytes";
                throw AppError::excessData();
            }
            const Bytes payload = file.view(at + headerSize, std::size_t(size - headerSize));
            items.m_meta.assign(payload.begin(), payload.end());
            // Counts the bytes obtained, not the size declared. This must be set before
            // parseMeta(), because readLocations() raises it from here.
            items.m_dataEnd = at + headerSize + payload.size();
            if (items.m_meta.size() >= 4)
                items.parseMeta(file, Bytes(items.m_meta).subspan(4)); // after its version
            break;
        }
        at += size;
    }
    return items;
}

void HeifItems::parseMeta(PictureBytes& file, Bytes meta)
{
    const std::vector<HeifBox> boxes = boxesIn(meta);
    // Without a "pitm" box m_primary stays 0, which HeifRoad::readHeader() takes to mean that
    // there is no primary item.
    if (const HeifBox* pitm = find(boxes, fourcc("pitm"))) {
        FieldReader fields(pitm->payload);
        const int version = int(fields.read(1));
        fields.read(3);
        m_primary = std::uint32_t(fields.read(version == 0 ? 2 : 4));
    }

    // Types come first: readProperties() fills only items already in the map, and readLocations()
    // must know which of them are grids or overlays. readCodedSizes() then needs the extents that
    // readLocations() stored.
    readItemInfos(find(boxes, fourcc("iinf")));
    readReferences(find(boxes, fourcc("iref")));
    readProperties(find(boxes, fourcc("iprp")));
    const HeifBox* idat = find(boxes, fourcc("idat"));
    readLocations(file, find(boxes, fourcc("iloc")), idat);
    readCodedSizes(file, idat ? idat->payload : Bytes());
    // Summed last, because grids and overlays get their size in readLocations(). The sum is a
    // double, as many sizes near INT_MAX would overflow an integer.
    for (const auto& [id, item] : m_items) {
        const QSize size = declaredSize(item);
        m_declaredPixels += double(size.width()) * double(size.height());
    }
}

// The items and their types. An item declared twice is left out: nothing says which of the two a
// decoder would take.
void HeifItems::readItemInfos(const HeifBox* iinf)
{
    // Counts the declarations of each id. The first one stores the type, and ids counted more than
    // once are erased after the loop, so a third declaration cannot bring an item back.
    std::map<std::uint32_t, int> declared;
    if (iinf) {
        FieldReader fields(iinf->payload);
        const int version = int(fields.read(1));
        // Skips the flags and the entry count; the "infe" boxes themselves are walked instead of
        // trusting that count.
        fields.read(3 + (version == 0 ? 2 : 4));
        for (const HeifBox& infe : boxesIn(fields.rest())) {
            FieldReader entry(infe.payload);
            const int entryVersion = int(entry.read(1));
            entry.read(3);
            // Entries before version 2 carry no four-character item type, so they cannot be used
            // here.
            if (infe.type != fourcc("infe") || entryVersion < 2)
                continue;
            const auto id = std::uint32_t(entry.read(entryVersion == 2 ? 2 : 4));
            entry.read(2); // protection
            const auto type = std::uint32_t(entry.read(4));
            if (!entry.failed() && ++declared[id] == 1)
                m_items[id].type = type;
        }
    }
    for (const auto& [id, times] : declared)
        if (times > 1)
            m_items.erase(id);
}

// The tiles, layers or item a derived item shows ("dimg"), and the planes that go with an item
// ("auxl").
void HeifItems::readReferences(const HeifBox* iref)
{
    if (!iref)
        return;
    FieldReader fields(iref->payload);
    const int idBytes = fields.read(1) == 0 ? 2 : 4;
    fields.read(3);
    for (const HeifBox& reference : boxesIn(fields.rest())) {
        FieldReader entry(reference.payload);
        const auto from = std::uint32_t(entry.read(idBytes));
        const std::uint64_t count = entry.read(2);
        // The count comes from the file, so a failed read also ends the loop.
        for (std::uint64_t i = 0; i < count && !entry.failed(); ++i) {
            const auto to = std::uint32_t(entry.read(idBytes));
            if (entry.failed())
                break;
            // The two kinds point opposite ways: a "dimg" reference goes from the grid to its
            // tiles, an "auxl" one from the plane to its picture. Parts keep the file's order, and
            // decoding() takes the first as the model tile.
            if (reference.type == fourcc("dimg"))
                m_items[from].parts.push_back(to);
            else if (reference.type == fourcc("auxl"))
                m_items[to].auxiliary.push_back(from);
        }
    }
}

// Each item's properties: its first association, in the first "ipma" box that has one.
void HeifItems::readProperties(const HeifBox* iprp)
{
    if (!iprp)
        return;
    const std::vector<HeifBox> children = boxesIn(iprp->payload);
    const HeifBox* ipco = find(children, fourcc("ipco"));
    const std::vector<HeifBox> container = ipco ? boxesIn(ipco->payload) : std::vector<HeifBox>();
    // Shared by all the "ipma" boxes, so that an association in a later box does not replace an
    // earlier one.
    std::map<std::uint32_t, bool> associated;
    for (const HeifBox& ipma : children) {
        if (ipma.type != fourcc("ipma"))
            continue;
        FieldReader fields(ipma.payload);
        const int version = int(fields.read(1));
        const bool wideIndex = (fields.read(3) & 1) != 0;
        const std::uint64_t entries = fields.read(4);
        for (std::uint64_t e = 0; e < entries && !fields.failed(); ++e) {
            const auto id = std::uint32_t(fields.read(version < 1 ? 2 : 4));
            const std::uint64_t count = fields.read(1);
            const bool first = !fields.failed() && !associated[id];
            associated[id] = true;
            std::vector<HeifBox> properties;
            bool valid = true;
            // The indices are read even for a repeated association, to leave the reader at the
            // next entry.
            for (std::uint64_t i = 0; i < count; ++i) {
                // The top bit is a flag and is masked off. Indices count from 1, and 0 means no
                // property: a byte of 0x83 gives 3, which is container[2].
                const std::uint64_t index =
                    wideIndex ? fields.read(2) & 0x7FFF : fields.read(1) & 0x7F;
                if (index > container.size())
                    valid = false;
                else if (index > 0)
                    properties.push_back(container[index - 1]);
            }
            const auto item = m_items.find(id);
            if (first && item != m_items.end()) {
                if (valid && !fields.failed())
                    item->second.properties = std::move(properties);
                else
                    m_items.erase(item); // libheif refuses such an item
            }
        }
    }
}

// Where the items' data lie, for the end of what libheif reads and for the sizes that grids and
// overlays give in their own data.
void HeifItems::readLocations(PictureBytes& file, const HeifBox* iloc, const HeifBox* idat)
{
    if (!iloc)
        return;
    FieldReader fields(iloc->payload);
    const int version = int(fields.read(1));
    fields.read(3);
    const int sizes = int(fields.read(2));
    // Each width is four bits: 0x4400 gives 4-byte offsets, 4-byte lengths and no base. Version 0
    // has no extent index, so its last four bits are ignored.
    const int offsetBytes = sizes >> 12, lengthBytes = (sizes >> 8) & 15,
              baseBytes = (sizes >> 4) & 15, indexBytes = version > 0 ? sizes & 15 : 0;
    const std::uint64_t count = fields.read(version < 2 ? 2 : 4);
    for (std::uint64_t i = 0; i < count && !fields.failed(); ++i) {
        const auto id = std::uint32_t(fields.read(version < 2 ? 2 : 4));
        const std::uint64_t method = version > 0 ? fields.read(2) & 15 : 0;
        fields.read(2); // data reference
        const std::uint64_t base = fields.read(baseBytes);
        const std::uint64_t extents = fields.read(2);
        for (std::uint64_t e = 0; e < extents && !fields.failed(); ++e) {
            fields.read(indexBytes);
            const std::uint64_t offset = base + fields.read(offsetBytes);
            const std::uint64_t length = fields.read(lengthBytes);
            // Only method 0 counts from the start of the file; method 1 counts inside "idat",
            // which the "meta" box already covers. An extent at 1000 of 500 bytes moves the end to
            // 1500. A length of 0 means up to the end of the file, and a sum that would overflow
            // is treated alike.
            if (method == 0) {
                const bool past = length == 0 || offset > UINT64_MAX - length;
                m_dataEnd =
                    std::max(m_dataEnd, past ? std::max(file.size(), offset) : offset + length);
            }
            const auto item = m_items.find(id);
            if (item != m_items.end() && method < 2)
                item->second.extents.push_back(
                    {offset, length == 0 ? UINT64_MAX : length, method == 1});
            // Only the first extent is looked at. The longest header, an overlay's with 4-byte
            // sizes, takes 18 bytes, so a view of 32 is enough.
            if (e == 0 && item != m_items.end() && derivedFromParts(item->second.type)) {
                // The size comes first in a grid's or an overlay's data.
                const Bytes data = method == 1 ? (idat && offset < idat->payload.size()
                                                      ? idat->payload.subspan(std::size_t(offset))
                                                      : Bytes())
                                               : file.view(offset, 32);
                FieldReader derived(data);
                derived.read(1);
                const bool wide = (derived.read(1) & 1) != 0;
                if (item->second.type == fourcc("grid")) {
                    // Rows and columns are stored less one: a byte of 5 means 6 rows, and 255
                    // gives the most, 256.
                    item->second.gridRows = int(derived.read(1)) + 1;
                    item->second.gridColumns = int(derived.read(1)) + 1;
                } else {
                    derived.read(8); // the background colour
                }
                const auto width = derived.read(wide ? 4 : 2);
                const auto height = derived.read(wide ? 4 : 2);
                // A 4-byte side can exceed what QSize holds, so it is capped at INT_MAX. After a
                // failed read the size stays empty.
                if (!derived.failed())
                    item->second.derivedSize = QSize(int(std::min<std::uint64_t>(width, INT_MAX)),
                                                     int(std::min<std::uint64_t>(height, INT_MAX)));
            }
            if (offsetBytes == 0 && lengthBytes == 0 && indexBytes == 0)
                break; // extents of no bytes: the rest are the same
        }
    }
}

void HeifItems::readCodedSizes(PictureBytes& file, Bytes idat)
{
    // Far more NAL units than any phone's picture is made of.
    int units = 1 << 20;
    // Items of other types keep codedSize unset; decoding() asks for it only in "hvc1" and "av01"
    // items.
    for (auto& [id, item] : m_items) {
        HeifItemData data(file, idat, item.extents);
        if (item.type == fourcc("hvc1"))
            item.codedSize = hevcDataPictureSize(data, units);
        else if (item.type == fourcc("av01"))
            item.codedSize = av1DataPictureSize(data, units);
    }
}

} // namespace quoralis
