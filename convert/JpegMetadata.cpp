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

// Calls visit(marker, offset of the segment's payload, payload) for each segment with a length
// before the first scan, as long as visit returns true.
template <typename Visit> void forEachSegment(std::span<const std::uint8_t> start, Visit visit)
{
    if (start.size() < 2 || start[0] != 0xFF || start[1] != 0xD8)
        return;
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
        if (!visit(marker, at + 2, start.subspan(at + 2, length - 2)))
            break;
        at += length;
    }
}

// The start-of-frame markers: every SOFn but DHT, JPG and DAC, which share their range.
bool startsFrame(std::uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

PictureMetadata readJpegMetadata(std::span<const std::uint8_t> start)
{
    PictureMetadata metadata;
    bool orientationFound = false;
    IccChunks icc;
    forEachSegment(start, [&](std::uint8_t marker, std::size_t, auto payload) {
        if (marker == markerApp1 && !orientationFound && startsWith(payload, "Exif\0\0", 6)) {
            metadata.orientation = exifOrientation(payload);
            orientationFound = true;
        } else if (marker == markerApp2 && startsWith(payload, "ICC_PROFILE\0", 12)) {
            icc.add(payload);
        }
        return true;
    });
    metadata.iccProfile = icc.joined();
    return metadata;
}

std::size_t jpegFrameHeightOffset(std::span<const std::uint8_t> start)
{
    std::size_t offset = 0;
    forEachSegment(start, [&](std::uint8_t marker, std::size_t at, auto payload) {
        if (!startsFrame(marker))
            return true;
        // The payload starts with the sample precision, then the height.
        if (payload.size() >= 3)
            offset = at + 1;
        return false;
    });
    return offset;
}

} // namespace quoralis
