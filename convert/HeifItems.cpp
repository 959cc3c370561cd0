#include "convert/HeifItems.h"

#include "convert/Av1Configuration.h"
#include "convert/ChunkMetadata.h"
#include "convert/HeifItemData.h"
#include "convert/HeifTransforms.h"
#include "convert/HevcConfiguration.h"
#include "convert/PictureBytes.h"
#include "raster/AppError.h"
#include "raster/Logging.h"
#include "raster/PictureLimits.h"

#include <algorithm>
#include <climits>

namespace quoralis {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint32_t fourcc(const char (&code)[5])
{
    return std::uint32_t(std::uint8_t(code[0])) << 24 | std::uint32_t(std::uint8_t(code[1])) << 16 |
           std::uint32_t(std::uint8_t(code[2])) << 8 | std::uint32_t(std::uint8_t(code[3]));
}

// A HEIF file has a handful of boxes at its top; past this many it is not one.
constexpr int maxTopLevelBoxes = 1024;
// Tiles, layers and planes visited for one item; a grid has at most 65,536 tiles.
constexpr int maxVisits = 1 << 17;

// Big-endian fields one after another. A read past the end gives 0 and marks the reader failed,
// so that a loop over a count the bytes cannot hold ends with the bytes.
class FieldReader {
public:
    explicit FieldReader(Bytes bytes) : m_bytes(bytes) {}

    std::uint64_t read(int count)
    {
        if (m_bytes.size() - m_at < std::size_t(count)) {
            m_at = m_bytes.size();
            m_failed = true;
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | m_bytes[m_at++];
        return value;
    }
    bool failed() const { return m_failed; }
    Bytes rest() const { return m_bytes.subspan(m_at); }

private:
    Bytes m_bytes;
    std::size_t m_at = 0;
    bool m_failed = false;
};

// The boxes one after another in the bytes; stops at the first whose size does not fit.
std::vector<HeifBox> boxesIn(Bytes bytes)
{
    std::vector<HeifBox> boxes;
    for (std::size_t at = 0; bytes.size() - at >= 8;) {
        FieldReader header(bytes.subspan(at));
        std::uint64_t size = header.read(4);
        const std::uint32_t type = std::uint32_t(header.read(4));
        std::size_t headerSize = 8;
        if (size == 1) {
            size = header.read(8);
            headerSize = 16;
        } else if (size == 0) {
            size = bytes.size() - at; // to the end
        }
        if (type == fourcc("uuid"))
            headerSize += 16;
        if (header.failed() || size < headerSize || size > bytes.size() - at)
            break;
        boxes.push_back(
            HeifBox{type, bytes.subspan(at + headerSize, std::size_t(size) - headerSize)});
        at += std::size_t(size);
    }
    return boxes;
}

const HeifBox* find(const std::vector<HeifBox>& boxes, std::uint32_t type)
{
    const auto found = std::find_if(boxes.begin(), boxes.end(),
                                    [&](const HeifBox& box) { return box.type == type; });
    return found == boxes.end() ? nullptr : &*found;
}

bool derivedFromParts(std::uint32_t type)
{
    return type == fourcc("grid") || type == fourcc("iovl");
}

} // namespace

HeifItems HeifItems::read(PictureBytes& file)
{
    HeifItems items;
    std::uint64_t at = 0;
    for (int box = 0; box < maxTopLevelBoxes && at < file.size(); ++box) {
        FieldReader header(file.view(at, 16));
        std::uint64_t size = header.read(4);
        const std::uint32_t type = std::uint32_t(header.read(4));
        std::uint64_t headerSize = 8;
        if (size == 1) {
            size = header.read(8);
            headerSize = 16;
        } else if (size == 0) {
            size = file.size() - at;
        }
        if (header.failed() || size < headerSize)
            break;
        if (type == fourcc("meta")) {
            if (size > maxMetadataBytes) {
                qCWarning(lcLoading) << "refused: a HEIF meta box of" << size << "bytes";
                throw AppError::excessData();
            }
            const Bytes payload = file.view(at + headerSize, std::size_t(size - headerSize));
            items.m_meta.assign(payload.begin(), payload.end());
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
    if (const HeifBox* pitm = find(boxes, fourcc("pitm"))) {
        FieldReader fields(pitm->payload);
        const int version = int(fields.read(1));
        fields.read(3);
        m_primary = std::uint32_t(fields.read(version == 0 ? 2 : 4));
    }

    // The items and their types. An item declared twice is left out: nothing says which of the
    // two a decoder would take.
    std::map<std::uint32_t, int> declared;
    if (const HeifBox* iinf = find(boxes, fourcc("iinf"))) {
        FieldReader fields(iinf->payload);
        const int version = int(fields.read(1));
        fields.read(3 + (version == 0 ? 2 : 4));
        for (const HeifBox& infe : boxesIn(fields.rest())) {
            FieldReader entry(infe.payload);
            const int entryVersion = int(entry.read(1));
            entry.read(3);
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

    if (const HeifBox* iref = find(boxes, fourcc("iref"))) {
        FieldReader fields(iref->payload);
        const int idBytes = fields.read(1) == 0 ? 2 : 4;
        fields.read(3);
        for (const HeifBox& reference : boxesIn(fields.rest())) {
            FieldReader entry(reference.payload);
            const auto from = std::uint32_t(entry.read(idBytes));
            const std::uint64_t count = entry.read(2);
            for (std::uint64_t i = 0; i < count && !entry.failed(); ++i) {
                const auto to = std::uint32_t(entry.read(idBytes));
                if (entry.failed())
                    break;
                if (reference.type == fourcc("dimg"))
                    m_items[from].parts.push_back(to);
                else if (reference.type == fourcc("auxl"))
                    m_items[to].auxiliary.push_back(from);
            }
        }
    }

    // Properties: each item takes its first association, in the first "ipma" box that has one.
    if (const HeifBox* iprp = find(boxes, fourcc("iprp"))) {
        const std::vector<HeifBox> children = boxesIn(iprp->payload);
        const HeifBox* ipco = find(children, fourcc("ipco"));
        const std::vector<HeifBox> container =
            ipco ? boxesIn(ipco->payload) : std::vector<HeifBox>();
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
                for (std::uint64_t i = 0; i < count; ++i) {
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

    // Where the items' data lie, for the end of what libheif reads and for the sizes that grids
    // and overlays give in their own data.
    const HeifBox* idat = find(boxes, fourcc("idat"));
    if (const HeifBox* iloc = find(boxes, fourcc("iloc"))) {
        FieldReader fields(iloc->payload);
        const int version = int(fields.read(1));
        fields.read(3);
        const int sizes = int(fields.read(2));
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
                if (method == 0) {
                    const bool past = length == 0 || offset > UINT64_MAX - length;
                    m_dataEnd =
                        std::max(m_dataEnd, past ? std::max(file.size(), offset) : offset + length);
                }
                const auto item = m_items.find(id);
                if (item != m_items.end() && method < 2)
                    item->second.extents.push_back(
                        {offset, length == 0 ? UINT64_MAX : length, method == 1});
                if (e == 0 && item != m_items.end() && derivedFromParts(item->second.type)) {
                    // The size comes first in a grid's or an overlay's data.
                    const Bytes data = method == 1
                                           ? (idat && offset < idat->payload.size()
                                                  ? idat->payload.subspan(std::size_t(offset))
                                                  : Bytes())
                                           : file.view(offset, 32);
                    FieldReader derived(data);
                    derived.read(1);
                    const bool wide = (derived.read(1) & 1) != 0;
                    if (item->second.type == fourcc("grid")) {
                        item->second.gridRows = int(derived.read(1)) + 1;
                        item->second.gridColumns = int(derived.read(1)) + 1;
                    } else {
                        derived.read(8); // the background colour
                    }
                    const auto width = derived.read(wide ? 4 : 2);
                    const auto height = derived.read(wide ? 4 : 2);
                    if (!derived.failed())
                        item->second.derivedSize =
                            QSize(int(std::min<std::uint64_t>(width, INT_MAX)),
                                  int(std::min<std::uint64_t>(height, INT_MAX)));
                }
                if (offsetBytes == 0 && lengthBytes == 0 && indexBytes == 0)
                    break; // extents of no bytes: the rest are the same
            }
        }
    }

    readCodedSizes(file, idat ? idat->payload : Bytes());
    for (const auto& [id, item] : m_items) {
        const QSize size = declaredSize(item);
        m_declaredPixels += double(size.width()) * double(size.height());
    }
}

void HeifItems::readCodedSizes(PictureBytes& file, Bytes idat)
{
    // Far more NAL units than any phone's picture is made of.
    int units = 1 << 20;
    for (auto& [id, item] : m_items) {
        HeifItemData data(file, idat, item.extents);
        if (item.type == fourcc("hvc1"))
            item.codedSize = hevcDataPictureSize(data, units);
        else if (item.type == fourcc("av01"))
            item.codedSize = av1DataPictureSize(data, units);
    }
}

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
    const auto area = [](QSize size) { return double(size.width()) * double(size.height()); };
    const auto sizeOf = [&](std::uint32_t id) {
        const auto found = m_items.find(id);
        return found == m_items.end() ? QSize() : declaredSize(found->second);
    };
    const auto visit = [&](const auto& self, std::uint32_t id, int depth) -> void {
        const auto found = m_items.find(id);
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
            const QSize tile = visited.parts.empty() ? QSize() : sizeOf(visited.parts.front());
            if (std::size_t(visited.gridRows * visited.gridColumns) != visited.parts.size() ||
                double(tile.width()) * visited.gridColumns < size.width() ||
                double(tile.height()) * visited.gridRows < size.height())
                decoding.known = false;
        }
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

std::optional<Orientation> HeifItems::orientation(std::uint32_t item) const
{
    const auto found = m_items.find(item);
    if (found == m_items.end())
        return std::nullopt;
    return heifOrientation(found->second.properties);
}

} // namespace quoralis
