#include "convert/ChunkMetadata.h"

#include "convert/ExifOrientation.h"

#include <cstring>

namespace quoralis {

namespace {

bool hasType(std::span<const std::uint8_t> bytes, std::size_t at, const char* type)
{
    return std::memcmp(bytes.data() + at, type, 4) == 0;
}

} // namespace

PngMetadata readPngMetadata(std::span<const std::uint8_t> file)
{
    static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PngMetadata metadata;
    if (file.size() < sizeof signature || std::memcmp(file.data(), signature, sizeof signature))
        return metadata;
    bool orientationFound = false;
    // Each chunk: length, type, data, CRC.
    for (std::size_t at = sizeof signature; file.size() - at >= 12;) {
        const std::size_t length = std::size_t(file[at]) << 24 | std::size_t(file[at + 1]) << 16 |
                                   std::size_t(file[at + 2]) << 8 | file[at + 3];
        if (length > file.size() - at - 12)
            break;
        const auto data = file.subspan(at + 8, length);
        if (hasType(file, at + 4, "IEND"))
            break;
        if (hasType(file, at + 4, "eXIf") && !orientationFound) {
            metadata.orientation = exifOrientation(data);
            orientationFound = true;
        } else if (hasType(file, at + 4, "iCCP")) {
            metadata.hasIccProfile = true;
        }
        at += 12 + length;
    }
    return metadata;
}

PictureMetadata readWebpMetadata(std::span<const std::uint8_t> file)
{
    PictureMetadata metadata;
    if (file.size() < 12 || !hasType(file, 0, "RIFF") || !hasType(file, 8, "WEBP"))
        return metadata;
    bool orientationFound = false, profileFound = false;
    // Each chunk: type, little-endian length, data padded to an even length.
    for (std::size_t at = 12; at <= file.size() && file.size() - at >= 8;) {
        const std::size_t length = std::size_t(file[at + 4]) | std::size_t(file[at + 5]) << 8 |
                                   std::size_t(file[at + 6]) << 16 |
                                   std::size_t(file[at + 7]) << 24;
        if (length > file.size() - at - 8)
            break;
        const auto data = file.subspan(at + 8, length);
        if (hasType(file, at, "EXIF") && !orientationFound) {
            metadata.orientation = exifOrientation(data);
            orientationFound = true;
        } else if (hasType(file, at, "ICCP") && !profileFound) {
            metadata.iccProfile =
                QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
            profileFound = true;
        }
        at += 8 + length + (length & 1);
    }
    return metadata;
}

} // namespace quoralis
