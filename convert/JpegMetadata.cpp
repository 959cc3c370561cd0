/*
 * Collects a JPEG's orientation and colour profile while libjpeg parses the header. At an APP1 or
 * APP2 marker libjpeg calls readSegment, which consumes the segment through the decoder's source
 * and passes its payload to take, which keeps what it recognises. metadata then joins the stored
 * chunks.
 */
#include "convert/JpegMetadata.h"

#include "convert/ExifOrientation.h"

#include <algorithm>
#include <cstring>
#include <jerror.h>

namespace quoralis {

namespace {

constexpr int app1 = JPEG_APP0 + 1;
constexpr int app2 = JPEG_APP0 + 2;

bool startsWith(const std::vector<std::uint8_t>& bytes, const char* text, std::size_t length)
{
    return bytes.size() >= length && std::memcmp(bytes.data(), text, length) == 0;
}

// The next bytes of the file through libjpeg's source, which for a file never suspends.
void readBytes(j_decompress_ptr decoder, std::uint8_t* out, std::size_t count)
{
    // Advances libjpeg's own source fields, so that parsing goes on right after the bytes taken
    // here.
    jpeg_source_mgr& source = *decoder->src;
    while (count > 0) {
        if (source.bytes_in_buffer == 0 && !source.fill_input_buffer(decoder))
            ERREXIT(decoder, JERR_CANT_SUSPEND);
        const std::size_t taken = std::min(count, source.bytes_in_buffer);
        std::memcpy(out, source.next_input_byte, taken);
        source.next_input_byte += taken;
        source.bytes_in_buffer -= taken;
        out += taken;
        count -= taken;
    }
}

} // namespace

void JpegMetadata::attach(jpeg_decompress_struct& decoder)
{
    // Needs a created decoder, and client_data must go on pointing here, as readSegment finds its
    // object through it.
    decoder.client_data = this;
    jpeg_set_marker_processor(&decoder, app1, readSegment);
    jpeg_set_marker_processor(&decoder, app2, readSegment);
}

boolean JpegMetadata::readSegment(j_decompress_ptr decoder)
{
    auto& self = *static_cast<JpegMetadata*>(decoder->client_data);
    std::uint8_t length[2];
    readBytes(decoder, length, 2);
    // The length counts its own two bytes.
    const std::size_t payloadBytes = std::size_t(std::max((length[0] << 8 | length[1]) - 2, 0));
    if (self.m_headerRead) {
        decoder->src->skip_input_data(decoder, long(payloadBytes));
        return TRUE;
    }
    // Held by the collector, not on this stack, which libjpeg's errors leave by a long jump.
    self.m_segment.resize(payloadBytes);
    readBytes(decoder, self.m_segment.data(), payloadBytes);
    self.take(decoder->unread_marker, self.m_segment);
    return TRUE;
}

void JpegMetadata::take(int marker, const std::vector<std::uint8_t>& payload)
{
    // The first block with this prefix settles the orientation, whatever value it yields.
    if (marker == app1 && !m_orientationFound && startsWith(payload, "Exif\0\0", 6)) {
        m_orientation = exifOrientation(payload);
        m_orientationFound = true;
        return;
    }
    if (marker != app2 || !startsWith(payload, "ICC_PROFILE\0", 12))
        return;
    constexpr std::size_t chunkHeader = 14; // "ICC_PROFILE\0", sequence number, count
    if (payload.size() < chunkHeader) {
        m_iccBroken = true;
        return;
    }
    const int sequence = payload[12], count = payload[13];
    // Numbers run from 1 to the count, which must agree between chunks, and none may repeat. A
    // count of 0 fails as well, so m_iccCount is 0 only while no chunk has been accepted.
    if (sequence == 0 || sequence > count || (m_iccCount != 0 && count != m_iccCount) ||
        m_iccChunks.count(sequence) != 0) {
        m_iccBroken = true;
        return;
    }
    m_iccCount = count;
    m_iccChunks.emplace(sequence,
                        std::vector<std::uint8_t>(payload.begin() + chunkHeader, payload.end()));
}

PictureMetadata JpegMetadata::metadata() const
{
    PictureMetadata metadata;
    metadata.orientation = m_orientation;
    // Stored numbers are distinct and lie within 1 to the count, so equal sizes mean that none is
    // missing. With chunks 1 and 3 of 3 the sizes differ and the profile stays empty; chunks
    // stored as 2, 1, 3 come out of the map in order.
    if (!m_iccBroken && m_iccCount != 0 && int(m_iccChunks.size()) == m_iccCount)
        for (const auto& [sequence, chunk] : m_iccChunks)
            metadata.iccProfile.append(reinterpret_cast<const char*>(chunk.data()),
                                       qsizetype(chunk.size()));
    return metadata;
}

} // namespace quoralis
