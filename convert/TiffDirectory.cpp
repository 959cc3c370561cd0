/*
 * Adds up the sizes that the first directory of a TIFF claims and throws when they pass a limit.
 * The header settles a Layout, and checkTiffDirectory reads the entry count, the entries and the
 * strip or tile sizes through it. PictureBytes::view may give fewer bytes than asked for, so its
 * result is measured before it is read. Totals are kept as doubles, since claimed 64-bit counts
 * could wrap an integer.
 */
#include "convert/TiffDirectory.h"

#include "convert/ChunkMetadata.h"
#include "convert/PictureBytes.h"
#include "raster/AppError.h"
#include "raster/Logging.h"

#include <span>

namespace quoralis {

namespace {

using Bytes = std::span<const std::uint8_t>;

// The byte order and the field sizes of a classic TIFF or a BigTIFF file.
struct Layout {
    bool bigEndian = false;
    bool bigTiff = false;

    // Takes the most significant byte first: the lowest address when bigEndian, the highest
    // otherwise. Little-endian 2A 00 gives 0, then 0x2A, so 42. Nothing is bounds-checked here:
    // the caller must know that at + count lies within bytes.
    std::uint64_t read(Bytes bytes, std::size_t at, int count) const
    {
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i) {
            const std::size_t index =
                bigEndian ? at + std::size_t(i) : at + std::size_t(count - 1 - i);
            value = value << 8 | bytes[index];
        }
        return value;
    }
    int offsetSize() const { return bigTiff ? 8 : 4; }
    int entryCountSize() const { return bigTiff ? 8 : 2; }
    std::size_t entrySize() const { return bigTiff ? 20 : 12; }
};

int typeSize(std::uint64_t type)
{
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
        return 1; // bytes, text
    case 3:
    case 8:
        return 2; // shorts
    case 4:
    case 9:
    case 11:
    case 13:
        return 4; // longs, floats, directories
    case 5:
    case 10:
    case 12:
    case 16:
    case 17:
    case 18:
        return 8;
    default:
        return 0; // unknown types libtiff skips
    }
}

// Always throws, so code after a call can rely on the limit being kept.
void refuse(const char* what, double bytes)
{
    qCWarning(lcLoading) << "refused: TIFF" << what << bytes << "bytes";
    throw AppError::excessData();
}

} // namespace

void checkTiffDirectory(PictureBytes& file)
{
    const Bytes header = file.view(0, 16);
    if (header.size() < 8 || header[0] != header[1] || (header[0] != 'I' && header[0] != 'M'))
        return;
    Layout layout;
    layout.bigEndian = header[0] == 'M';
    const std::uint64_t magic = layout.read(header, 2, 2);
    // The BigTIFF offset fills bytes 8 to 15, so a shorter header with 43 falls through to the
    // return below.
    if (magic == 43 && header.size() >= 16 && layout.read(header, 4, 2) == 8)
        layout.bigTiff = true;
    else if (magic != 42)
        return;
    const std::uint64_t directory =
        layout.read(header, layout.bigTiff ? 8 : 4, layout.offsetSize());

    const Bytes countField = file.view(directory, std::size_t(layout.entryCountSize()));
    if (countField.size() < std::size_t(layout.entryCountSize()))
        return;
    const std::uint64_t entries = layout.read(countField, 0, layout.entryCountSize());
    // Checked before the integer product below, which therefore cannot overflow.
    double metadataBytes = double(entries) * double(layout.entrySize());
    if (metadataBytes > double(maxMetadataBytes))
        refuse("directory of", metadataBytes);
    const std::size_t entryBytes = std::size_t(entries) * layout.entrySize();

    struct Value {
        std::uint64_t type = 0, count = 0, offset = 0; // offset: of the values in the file
    };
    Value byteCounts;
    double width = 0, height = 0, samples = 1, bits = 1;
    // The entries are read once into a buffer of their own: the views below replace the window.
    const Bytes view = file.view(directory + std::uint64_t(layout.entryCountSize()), entryBytes);
    if (view.size() < entryBytes)
        return;
    const std::vector<std::uint8_t> list(view.begin(), view.end());
    for (std::size_t at = 0; at < entryBytes; at += layout.entrySize()) {
        const Bytes entry = Bytes(list).subspan(at, layout.entrySize());
        const std::uint64_t tag = layout.read(entry, 0, 2);
        Value value;
        value.type = layout.read(entry, 2, 2);
        value.count = layout.read(entry, 4, layout.offsetSize());
        const std::size_t field = 4 + std::size_t(layout.offsetSize());
        // An unknown type counts as 0 bytes and so as inside. Three shorts take 6 bytes: outside a
        // classic entry's 4-byte field, inside a BigTIFF entry's 8.
        const double bytes = double(value.count) * typeSize(value.type);
        const bool inside = bytes <= layout.offsetSize();
        // Inside values get a file offset too, so the strip or tile sizes are read the same way
        // below. In a classic file with its directory at 8, the second entry's field is at 8 + 2 +
        // 12 + 8 = 30.
        value.offset = inside ? directory + std::uint64_t(layout.entryCountSize()) + at + field
                              : layout.read(entry, field, layout.offsetSize());
        if (!inside && (metadataBytes += bytes) > double(maxMetadataBytes))
            refuse("tag values of", metadataBytes);
        // The first value of the tags that size the picture.
        const auto first = [&]() -> double {
            const int bytesOfOne = typeSize(value.type) == 2 ? 2 : 4;
            if (inside)
                return double(layout.read(entry, field, bytesOfOne));
            const Bytes stored = file.view(value.offset, std::size_t(bytesOfOne));
            return stored.size() == std::size_t(bytesOfOne)
                       ? double(layout.read(stored, 0, bytesOfOne))
                       : 0;
        };
        if (tag == 256)
            width = first();
        else if (tag == 257)
            height = first();
        else if (tag == 258)
            bits = first();
        else if (tag == 277)
            samples = first();
        else if (tag == 279 || tag == 325)
            byteCounts = value;
    }

    const int size = typeSize(byteCounts.type);
    // Without a tag 279 or 325 the type is still 0, and there is nothing to add up.
    if (size == 0 || size > 8)
        return;
    // This product is bounded: inside values take at most 8 bytes, and outside ones passed the
    // metadata limit.
    const Bytes counts =
        file.view(byteCounts.offset, std::size_t(byteCounts.count) * std::size_t(size));
    double pictureBytes = 0;
    for (std::size_t at = 0; at + std::size_t(size) <= counts.size(); at += std::size_t(size))
        pictureBytes += double(layout.read(counts, at, size));
    // 100 × 100 pixels of 3 samples at 8 bits make 30000 raw bytes, so 60000 plus maxMetadataBytes
    // may pass. With no width or height this is 0 and only maxMetadataBytes is allowed.
    const double rawBytes = width * height * samples * bits / 8;
    if (pictureBytes > 2 * rawBytes + double(maxMetadataBytes))
        refuse("strips or tiles of", pictureBytes);
}

} // namespace quoralis
