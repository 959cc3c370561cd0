/*
 * Walks the chunks of a PNG or WebP file to find where the picture ends, its orientation and its
 * colour profile, without decoding the picture. Both walks keep two tallies, picture data and
 * everything else, and add a chunk's declared size before looking at its data, so an excessive
 * claim is refused even in a file cut short. Excess throws; a damaged structure only ends the
 * walk, which returns what it has found so far.
 */
#include "convert/ChunkMetadata.h"

#include "convert/ExifOrientation.h"
#include "convert/PictureBytes.h"
#include "raster/AppError.h"
#include "raster/Logging.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <zlib.h>

namespace quoralis {

namespace {

using Bytes = std::span<const std::uint8_t>;

// An animation holds many frames of which Qt shows the first: its picture data may take this
// many times the raw size of one frame.
constexpr double maxFramesOfData = 32;

// False when fewer than four bytes remain from `at`, so callers may pass a short view.
bool hasType(Bytes bytes, std::size_t at, const char* type)
{
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, type, 4) == 0;
}

// Neither this nor littleEndian() checks bounds: the caller makes sure the bytes are there.
// Widening each byte first keeps the shift by 24 out of the sign bit.
std::uint64_t bigEndian32(Bytes bytes, std::size_t at)
{
    return std::uint64_t(bytes[at]) << 24 | std::uint64_t(bytes[at + 1]) << 16 |
           std::uint64_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

std::uint64_t littleEndian(Bytes bytes, std::size_t at, int count)
{
    // Starts from the last byte, the most significant: 0x34, 0x12 with count 2 gives 0x1234.
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[at + std::size_t(i)];
    return value;
}

// Never returns normally, so the walks need no exit of their own after calling it.
void refuse(const char* what, std::uint64_t bytes)
{
    qCWarning(lcLoading) << "refused:" << what << bytes << "bytes";
    throw AppError::excessData();
}

// How many bytes zlib data decompresses to, counted until it passes `limit`.
std::uint64_t inflatedSize(Bytes data, std::uint64_t limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return 0;
    // zlib only reads its input; the cast is there because its field is not const.
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = uInt(data.size());
    std::array<Bytef, 32768> out;
    std::uint64_t total = 0;
    // The output buffer is reused and its content ignored, so memory stays constant. The count can
    // pass the limit by at most one buffer, and damaged or incomplete data ends the loop with what
    // was counted until then.
    for (int status = Z_OK; status == Z_OK && total <= limit;) {
        stream.next_out = out.data();
        stream.avail_out = uInt(out.size());
        status = inflate(&stream, Z_NO_FLUSH);
        total += out.size() - stream.avail_out;
    }
    inflateEnd(&stream);
    return total;
}

// The compressed text of a "zTXt" chunk, or of an "iTXt" chunk that says it is compressed.
Bytes compressedText(bool international, Bytes data)
{
    // The position after the next zero byte, or the data's size when there is none, which makes
    // the checks below return an empty result.
    const auto after = [&](std::size_t from) -> std::size_t {
        const auto end = std::find(data.begin() + std::ptrdiff_t(from), data.end(), 0);
        return end == data.end() ? data.size() : std::size_t(end - data.begin()) + 1;
    };
    std::size_t at = after(0); // past the keyword
    // One byte, the compression method, stands between the keyword and the data: after "Title" and
    // its zero, at is 6 and the data starts at 7.
    if (!international)
        return at + 1 < data.size() ? data.subspan(at + 1) : Bytes();
    // Here a compression flag and a method byte follow the keyword; text whose flag is not 1 is
    // already counted at its full size.
    if (at + 2 > data.size() || data[at] != 1)
        return {};
    at = after(after(at + 2)); // past the language tag and the translated keyword
    return at < data.size() ? data.subspan(at) : Bytes();
}

// The bytes a PNG picture takes unpacked, with each row's filter byte.
double pngRawBytes(Bytes ihdr)
{
    // Needs the 13 bytes of the header chunk. Doubles keep the product of huge dimensions from
    // overflowing.
    const double width = double(bigEndian32(ihdr, 0)), height = double(bigEndian32(ihdr, 4));
    const int depth = ihdr[8];
    static constexpr int channelsOfType[] = {1, 0, 3, 1, 2, 0, 4};
    const int channels = ihdr[9] < 7 ? channelsOfType[ihdr[9]] : 4;
    // Rows are rounded up to whole bytes: 10 pixels of 1-bit grey take 2 bytes plus the filter
    // byte, 3 a row.
    return height * (std::ceil(width * channels * depth / 8) + 1);
}

// PNG chunk types consist of ASCII letters; anything else means the walk is no longer at a chunk,
// and it stops.
bool isChunkType(Bytes type)
{
    for (const std::uint8_t c : type)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

// The canvas of a WebP file from a "VP8X", "VP8 " or "VP8L" chunk's first ten bytes.
double webpPixels(Bytes chunk, Bytes data)
{
    if (data.size() < 10)
        return -1;
    // Both sides are stored less one in three bytes: FF 03 00 is 1023, a side of 1024.
    if (hasType(chunk, 0, "VP8X"))
        return double(littleEndian(data, 4, 3) + 1) * double(littleEndian(data, 7, 3) + 1);
    if (hasType(chunk, 0, "VP8 "))
        return double(littleEndian(data, 6, 2) & 0x3FFF) *
               double(littleEndian(data, 8, 2) & 0x3FFF);
    if (hasType(chunk, 0, "VP8L") && data[0] == 0x2F) {
        // Two 14-bit sides, each stored less one, are packed in one number, width in the low bits.
        const std::uint64_t sizes = littleEndian(data, 1, 4);
        return double((sizes & 0x3FFF) + 1) * double(((sizes >> 14) & 0x3FFF) + 1);
    }
    return -1;
}

} // namespace

PngMetadata readPngMetadata(PictureBytes& file)
{
    static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PngMetadata metadata;
    // Stays the whole file unless an end chunk is reached.
    metadata.end = file.size();
    const Bytes head = file.view(0, sizeof signature);
    if (head.size() < sizeof signature || std::memcmp(head.data(), signature, sizeof signature))
        return metadata;
    double maxPictureBytes = -1; // known from the header chunk, which comes first
    std::uint64_t pictureBytes = 0, otherBytes = 0;
    bool orientationFound = false;
    // Each chunk: length, type, data, CRC.
    for (std::uint64_t at = sizeof signature;;) {
        const Bytes header = file.view(at, 8);
        if (header.size() < 8 || !isChunkType(header.subspan(4)))
            break;
        const std::uint64_t length = bigEndian32(header, 0);
        // The 12 bytes are length, type and CRC. In 64 bits even the largest declared length
        // cannot wrap the sum.
        const std::uint64_t chunkBytes = length + 12;
        const bool first = at == sizeof signature;
        // Ends the walk both when the first chunk is not the header and when a later one is, so
        // the picture limit is set once, before any picture data.
        if (first != hasType(header, 4, "IHDR"))
            break;
        if (hasType(header, 4, "IEND")) {
            // The end chunk may itself be cut short, hence the minimum.
            metadata.end = std::min(file.size(), at + chunkBytes);
            break;
        }
        // Frames of an animation count as picture data.
        const bool picture = hasType(header, 4, "IDAT") || hasType(header, 4, "fdAT");
        if (picture && double(pictureBytes += chunkBytes) > maxPictureBytes)
            refuse("PNG picture data of", pictureBytes);
        if (!picture && (otherBytes += chunkBytes) > maxMetadataBytes)
            refuse("PNG chunks besides the picture of", otherBytes);
        if (at + chunkBytes > file.size())
            break; // cut short
        if (first) {
            const Bytes ihdr = file.view(at + 8, 13);
            if (ihdr.size() < 13)
                break;
            maxPictureBytes = maxFramesOfData * pngRawBytes(ihdr) + double(maxMetadataBytes);
        } else if (hasType(header, 4, "eXIf") && !orientationFound) {
            // The first such chunk decides, whatever orientation it yields; later ones are
            // ignored.
            metadata.orientation = exifOrientation(file.view(at + 8, length));
            orientationFound = true;
        } else if (hasType(header, 4, "iCCP")) {
            metadata.hasIccProfile = true;
        } else if (hasType(header, 4, "zTXt") || hasType(header, 4, "iTXt")) {
            const Bytes text =
                compressedText(hasType(header, 4, "iTXt"), file.view(at + 8, length));
            // Decompressed text shares the allowance of the chunks themselves, so many small texts
            // add up. The subtraction cannot wrap, because the tally was checked against the limit
            // above.
            if (!text.empty() && (otherBytes += inflatedSize(text, maxMetadataBytes - otherBytes)) >
                                     maxMetadataBytes)
                refuse("PNG text, decompressed, of more than", otherBytes);
        }
        at += chunkBytes;
    }
    return metadata;
}

WebpMetadata readWebpMetadata(PictureBytes& file)
{
    WebpMetadata metadata;
    metadata.end = file.size();
    const Bytes head = file.view(0, 12);
    if (head.size() < 12 || !hasType(head, 0, "RIFF") || !hasType(head, 8, "WEBP"))
        return metadata;
    // The RIFF length leaves out its own 8-byte header: a value of 100 puts the end at 108, and
    // whatever follows is not walked.
    metadata.end = std::min(file.size(), 8 + littleEndian(head, 4, 4));
    double maxPictureBytes = -1; // known from the first chunk, which gives the canvas
    std::uint64_t pictureBytes = 0, otherBytes = 0;
    bool orientationFound = false, profileFound = false;
    // Each chunk: type, little-endian length, data padded to an even length.
    for (std::uint64_t at = 12; at < metadata.end;) {
        const Bytes header = file.view(at, 8);
        if (header.size() < 8)
            break;
        const std::uint64_t length = littleEndian(header, 4, 4);
        // A chunk of 5 bytes takes 8 + 5 + 1 = 14, so the next one starts at an even offset.
        const std::uint64_t chunkBytes = 8 + length + (length & 1);
        if (maxPictureBytes < 0) {
            const double pixels = webpPixels(header, file.view(at + 8, 10));
            // Four bytes a pixel: a canvas of 100 by 100 allows 1,280,000 bytes plus the metadata
            // allowance. An unknown canvas counts as -1 pixel, which leaves 128 bytes less than
            // that allowance.
            maxPictureBytes = maxFramesOfData * 4 * pixels + double(maxMetadataBytes);
        }
        const bool picture = hasType(header, 0, "VP8 ") || hasType(header, 0, "VP8L") ||
                             hasType(header, 0, "ALPH") || hasType(header, 0, "ANMF");
        if (picture && double(pictureBytes += chunkBytes) > maxPictureBytes)
            refuse("WebP picture data of", pictureBytes);
        if (!picture && (otherBytes += chunkBytes) > maxMetadataBytes)
            refuse("WebP chunks besides the picture of", otherBytes);
        // The padding byte is not required here, so a last chunk that lacks only its padding is
        // still read.
        if (at + 8 + length > metadata.end)
            break; // cut short
        if (hasType(header, 0, "EXIF") && !orientationFound) {
            metadata.orientation = exifOrientation(file.view(at + 8, length));
            orientationFound = true;
        } else if (hasType(header, 0, "ICCP") && !profileFound) {
            const Bytes data = file.view(at + 8, length);
            // This constructor copies the bytes, so the profile does not depend on the view.
            metadata.iccProfile =
                QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
            profileFound = true;
        }
        at += chunkBytes;
    }
    return metadata;
}

} // namespace quoralis
