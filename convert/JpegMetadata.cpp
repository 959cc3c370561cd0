#include "convert/JpegMetadata.h"

#include "convert/ExifOrientation.h"

#include <cstring>
#include <map>

namespace quoralis {

namespace {

constexpr std::uint8_t markerSos = 0xDA;
constexpr std::uint8_t markerEoi = 0xD9;
constexpr std::uint8_t markerApp1 = 0xE1;
constexpr std::uint8_t markerApp2 = 0xE2;

bool startsWith(std::span<const std::uint8_t> bytes, const char* text, std::size_t length)
{
    return bytes.size() >= length && std::memcmp(bytes.data(), text, length) == 0;
}

// Markers without a length field: TEM and the restart markers.
bool standalone(std::uint8_t marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// The chunks of an ICC profile, by sequence number, as long as they agree on their count.
class IccChunks {
public:
    void add(std::span<const std::uint8_t> payload)
    {
        constexpr std::size_t header = 14; // "ICC_PROFILE\0", sequence number, count
        if (payload.size() < header) {
            m_broken = true;
            return;
        }
        const int sequence = payload[12], count = payload[13];
        if (sequence == 0 || sequence > count || (m_count != 0 && count != m_count) ||
            m_chunks.count(sequence) != 0) {
            m_broken = true;
            return;
        }
        m_count = count;
        m_chunks.emplace(sequence, payload.subspan(header));
    }

    QByteArray joined() const
    {
        if (m_broken || m_count == 0 || int(m_chunks.size()) != m_count)
            return {};
        QByteArray profile;
        for (const auto& [sequence, chunk] : m_chunks)
            profile.append(reinterpret_cast<const char*>(chunk.data()), qsizetype(chunk.size()));
        return profile;
    }

private:
    std::map<int, std::span<const std::uint8_t>> m_chunks;
    int m_count = 0;
    bool m_broken = false;
};

} // namespace

PictureMetadata readJpegMetadata(std::span<const std::uint8_t> start)
{
    PictureMetadata metadata;
    if (start.size() < 2 || start[0] != 0xFF || start[1] != 0xD8)
        return metadata;
    bool orientationFound = false;
    IccChunks icc;
    std::size_t at = 2;
    while (at < start.size()) {
        // Like libjpeg, skip stray bytes before a marker, and the fill bytes of a marker.
        if (start[at] != 0xFF) {
            ++at;
            continue;
        }
        while (at < start.size() && start[at] == 0xFF)
            ++at;
        if (at >= start.size())
            break;
        const std::uint8_t marker = start[at++];
        if (marker == markerSos || marker == markerEoi)
            break;
        if (marker == 0x00 || standalone(marker))
            continue;
        if (start.size() - at < 2)
            break;
        const std::size_t length = std::size_t(start[at]) << 8 | start[at + 1];
        if (length < 2 || length > start.size() - at)
            break;
        const auto payload = start.subspan(at + 2, length - 2);
        if (marker == markerApp1 && !orientationFound && startsWith(payload, "Exif\0\0", 6)) {
            metadata.orientation = exifOrientation(payload);
            orientationFound = true;
        } else if (marker == markerApp2 && startsWith(payload, "ICC_PROFILE\0", 12)) {
            icc.add(payload);
        }
        at += length;
    }
    metadata.iccProfile = icc.joined();
    return metadata;
}

} // namespace quoralis
