#include "raster/BmpHeader.h"

#include "raster/AppError.h"
#include "raster/BmpChannel.h"
#include "raster/BmpSource.h"
#include "raster/PictureLimits.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>

namespace quoralis {

namespace {

enum Compression : std::uint32_t {
    BI_RGB = 0,
    BI_RLE8 = 1,
    BI_RLE4 = 2,
    BI_BITFIELDS = 3, // on OS/2: Huffman 1D, which no one else reads
    BI_JPEG = 4,      // on OS/2: RLE24
    BI_PNG = 5,
    BI_ALPHABITFIELDS = 6,
};

constexpr std::uint32_t coreHeaderBytes = 12; // OS/2 1.x: 16-bit sizes, 3-byte colour entries

bool isKnownHeaderSize(std::uint32_t size)
{
    // OS/2 1.x, OS/2 2.x short and full, Windows 3 and its V2 to V5 successors.
    switch (size) {
    case 12:
    case 16:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124:
        return true;
    default:
        return false;
    }
}

bool isOs2v2(std::uint32_t headerSize)
{
    return headerSize == 16 || headerSize == 64;
}

std::uint32_t read16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8;
}

std::uint32_t read32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return read16(bytes, at) | read16(bytes, at + 2) << 16;
}

[[noreturn]] void notValid()
{
    throw AppError::bitmapNotValid();
}

// The fields of the information header, with those a short header lacks read as zero.
class InfoHeader {
public:
    InfoHeader(std::span<const std::uint8_t> prefix, std::uint32_t size)
        : m_bytes(prefix.subspan(BmpHeader::fileHeaderBytes, size))
    {
    }

    std::uint32_t size() const { return std::uint32_t(m_bytes.size()); }
    std::uint32_t u16(std::size_t at) const { return at + 2 <= size() ? read16(m_bytes, at) : 0; }
    std::uint32_t u32(std::size_t at) const { return at + 4 <= size() ? read32(m_bytes, at) : 0; }

private:
    std::span<const std::uint8_t> m_bytes;
};

BmpHeader::Encoding encodingOf(std::uint32_t compression, int bitCount, std::uint32_t headerSize)
{
    using Encoding = BmpHeader::Encoding;
    switch (compression) {
    case BI_RGB:
        if (bitCount <= 8)
            return Encoding::Indexed;
        return bitCount == 24 ? Encoding::Bgr24 : Encoding::Bitfields;
    case BI_RLE8:
        if (bitCount == 8)
            return Encoding::Rle8;
        break;
    case BI_RLE4:
        if (bitCount == 4)
            return Encoding::Rle4;
        break;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
        if (!isOs2v2(headerSize) && (bitCount == 16 || bitCount == 32))
            return Encoding::Bitfields;
        break;
    case BI_JPEG:
        if (isOs2v2(headerSize) && bitCount == 24)
            return Encoding::Rle24;
        break;
    default:
        break;
    }
    // Embedded JPEG or PNG data, Huffman coding, CMYK, or a compression that does not fit the
    // bit count.
    notValid();
}

// Reads and checks the masks of a bit-field picture. Returns the bytes they take after the
// information header (none when they sit inside it or the file names none).
std::uint32_t readMasks(BmpHeader& header, std::span<const std::uint8_t> prefix,
                        const InfoHeader& info, std::uint32_t compression)
{
    std::uint32_t alpha = 0;
    std::uint32_t bytesAfterHeader = 0;
    if (compression == BI_RGB) {
        header.masks = header.bitCount == 16
                           ? std::array<std::uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                           : std::array<std::uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
        return 0;
    }
    if (info.size() >= 52) {
        header.masks = {info.u32(40), info.u32(44), info.u32(48)};
        alpha = info.u32(52);
    } else {
        bytesAfterHeader = compression == BI_ALPHABITFIELDS ? 16 : 12;
        const std::size_t at = BmpHeader::fileHeaderBytes + info.size();
        if (prefix.size() < at + bytesAfterHeader)
            notValid();
        header.masks = {read32(prefix, at), read32(prefix, at + 4), read32(prefix, at + 8)};
        if (compression == BI_ALPHABITFIELDS)
            alpha = read32(prefix, at + 12);
    }

    const std::uint64_t pixelBits =
        header.bitCount == 32 ? 0xFFFFFFFFull : (1ull << header.bitCount) - 1;
    if ((alpha & ~pixelBits) != 0 || (alpha != 0 && !BmpChannel::isContiguous(alpha)))
        notValid();
    std::uint32_t seen = alpha;
    for (const std::uint32_t mask : header.masks) {
        // Each colour needs bits of its own, inside the pixel, in one run.
        if (mask == 0 || (mask & ~pixelBits) != 0 || (mask & seen) != 0 ||
            !BmpChannel::isContiguous(mask))
            notValid();
        seen |= mask;
    }
    return bytesAfterHeader;
}

// Reads the colour table of an indexed picture, which must end before the pixels.
void readColorTable(BmpHeader& header, std::span<const std::uint8_t> prefix,
                    std::uint64_t tableStart, std::uint64_t entryBytes, std::uint64_t colorsUsed)
{
    const std::uint64_t room = (header.pixelOffset - tableStart) / entryBytes;
    if (colorsUsed > room)
        notValid();
    // No count, or an OS/2 1.x file, means a full table, or as much of one as the file holds.
    const std::uint64_t fullTable = std::uint64_t(1) << header.bitCount;
    header.paletteSize = int(colorsUsed != 0 ? colorsUsed : std::min(fullTable, room));
    if (header.paletteSize == 0)
        notValid();
    for (int i = 0; i < header.paletteSize; ++i) {
        const std::size_t at = tableStart + std::size_t(i) * entryBytes;
        if (at + 3 > prefix.size()) // a caller that passed less than maxPrefixBytes
            notValid();
        header.palette[std::size_t(i)] = {prefix[at], prefix[at + 1], prefix[at + 2]};
    }
}

} // namespace

BmpHeader BmpHeader::parse(std::span<const std::uint8_t> prefix, std::uint64_t fileSize)
{
    prefix = prefix.first(std::min<std::uint64_t>(prefix.size(), fileSize));
    if (prefix.size() < fileHeaderBytes + 4 || prefix[0] != 'B' || prefix[1] != 'M')
        notValid();
    const std::uint32_t headerSize = read32(prefix, fileHeaderBytes);
    if (!isKnownHeaderSize(headerSize) || prefix.size() < fileHeaderBytes + headerSize)
        notValid();
    const InfoHeader info(prefix, headerSize);
    const bool core = headerSize == coreHeaderBytes;

    BmpHeader header;
    std::int64_t width, height;
    std::uint32_t planes;
    if (core) {
        width = info.u16(4);
        height = info.u16(6);
        planes = info.u16(8);
        header.bitCount = int(info.u16(10));
    } else {
        width = std::int32_t(info.u32(4));
        height = std::int32_t(info.u32(8));
        planes = info.u16(12);
        header.bitCount = int(info.u16(14));
    }
    if (planes != 1)
        notValid();
    switch (header.bitCount) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        notValid();
    }
    const std::uint32_t compression = info.u32(16);
    header.encoding = encodingOf(compression, header.bitCount, headerSize);
    if (width <= 0 || height == 0 || height == INT_MIN)
        notValid();
    header.topDown = height < 0;
    height = std::abs(height);
    // Run-length data always runs bottom-up; a top-down one is malformed.
    if (header.topDown && header.isCompressed())
        notValid();

    std::uint32_t masksAfterHeader = 0;
    if (header.encoding == Encoding::Bitfields)
        masksAfterHeader = readMasks(header, prefix, info, compression);

    if (!PictureLimits::accepts(width, height))
        throw AppError::pictureTooLarge(width, height);
    header.width = int(width);
    header.height = int(height);
    header.rowBytes = (std::uint64_t(width) * std::uint64_t(header.bitCount) + 31) / 32 * 4;

    // The colour table follows the headers and ends before the pixels.
    const std::uint64_t tableStart = fileHeaderBytes + headerSize + masksAfterHeader;
    const std::uint64_t pixelOffset = read32(prefix, 10);
    if (pixelOffset < tableStart || pixelOffset >= fileSize)
        notValid();
    header.pixelOffset = pixelOffset;
    const std::uint64_t colorsUsed = core ? 0 : info.u32(32);
    const std::uint64_t maxColors = std::uint64_t(1) << std::min(header.bitCount, 32);
    if (colorsUsed > maxColors)
        notValid();
    // Only indexed pictures use their table; others may carry one, which is skipped unread.
    if (header.bitCount <= 8)
        readColorTable(header, prefix, tableStart, core ? 3 : 4, colorsUsed);
    return header;
}

BmpHeader BmpHeader::read(const BmpSource& source)
{
    std::array<std::uint8_t, maxPrefixBytes> prefix;
    const std::uint64_t length = source.read(0, prefix.data(), prefix.size());
    return parse(std::span(prefix.data(), std::size_t(length)), source.size());
}

} // namespace quoralis
