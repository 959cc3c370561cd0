#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace quoralis::test {

// A JPEG file's segments in order: marker (0xD8 for SOI, 0xC0 for SOF0 ...) and the bytes after
// its length field. The entropy-coded data after an SOS segment is skipped.
struct JpegSegment {
    std::uint8_t marker;
    QByteArray payload;
};
std::vector<JpegSegment> jpegSegments(const QByteArray& file);

} // namespace quoralis::test
