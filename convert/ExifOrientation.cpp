/*
 * Finds one value in a block of EXIF bytes and turns it into an Orientation. exifOrientation skips
 * an optional identifier, takes the byte order from the first two bytes and reads the rest through
 * a TiffBytes that knows this order. TiffBytes does not check bounds when it reads a number, so
 * the eight-byte minimum or a call to has() must come before each read.
 */
#include "convert/ExifOrientation.h"

#include <cstring>

namespace quoralis {

namespace {

constexpr std::uint16_t orientationTag = 0x0112;
constexpr std::uint16_t shortType = 3;
constexpr std::size_t entryBytes = 12;

class TiffBytes {
public:
    TiffBytes(std::span<const std::uint8_t> bytes, bool bigEndian)
        : m_bytes(bytes), m_bigEndian(bigEndian)
    {
    }

    bool has(std::size_t offset, std::size_t count) const
    {
        // Subtracting after the first test cannot wrap, as offset + count might. Of 20 bytes,
        // offset 16 and count 12 are refused because 12 > 4.
        return offset <= m_bytes.size() && count <= m_bytes.size() - offset;
    }
    std::uint16_t u16(std::size_t offset) const
    {
        const std::uint8_t* p = m_bytes.data() + offset;
        return m_bigEndian ? std::uint16_t(p[0] << 8 | p[1]) : std::uint16_t(p[1] << 8 | p[0]);
    }
    std::uint32_t u32(std::size_t offset) const
    {
        // The half at the lower address is the high one only in big-endian order: 08 00 00 00 read
        // as little-endian gives high 0 and low 8.
        const std::uint32_t high = u16(offset + (m_bigEndian ? 0 : 2));
        const std::uint32_t low = u16(offset + (m_bigEndian ? 2 : 0));
        return high << 16 | low;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    bool m_bigEndian;
};

} // namespace

Orientation exifOrientation(std::span<const std::uint8_t> exif)
{
    static constexpr std::uint8_t identifier[] = {'E', 'x', 'i', 'f', 0, 0};
    if (exif.size() >= sizeof identifier &&
        std::memcmp(exif.data(), identifier, sizeof identifier) == 0)
        exif = exif.subspan(sizeof identifier);
    if (exif.size() < 8)
        return Orientation::Normal;
    bool bigEndian;
    if (exif[0] == 'I' && exif[1] == 'I')
        bigEndian = false;
    else if (exif[0] == 'M' && exif[1] == 'M')
        bigEndian = true;
    else
        return Orientation::Normal;
    const TiffBytes tiff(exif, bigEndian);
    if (tiff.u16(2) != 42)
        return Orientation::Normal;
    // Offsets count from the TIFF header, as the format has it.
    const std::size_t directory = tiff.u32(4);
    if (!tiff.has(directory, 2))
        return Orientation::Normal;
    const std::size_t entries = tiff.u16(directory);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = directory + 2 + i * entryBytes;
        // The entry count is only the block's claim, so a directory cut short ends the search
        // here.
        if (!tiff.has(entry, entryBytes))
            break;
        if (tiff.u16(entry) != orientationTag)
            continue;
        // One SHORT, stored in the first two bytes of the value field.
        if (tiff.u16(entry + 2) != shortType || tiff.u32(entry + 4) != 1)
            return Orientation::Normal;
        const std::uint16_t value = tiff.u16(entry + 8);
        return value >= 1 && value <= 8 ? Orientation(value) : Orientation::Normal;
    }
    return Orientation::Normal;
}

} // namespace quoralis
