/*
 * Walks through a JPEG file from marker to marker and collects its segments in file order,
 * stepping over the bytes between them.
 */
#include "tests/support/JpegSegments.h"

namespace quoralis::test {

std::vector<JpegSegment> jpegSegments(const QByteArray& file)
{
    std::vector<JpegSegment> segments;
    qsizetype at = 0;
    while (at + 1 < file.size()) {
        if (std::uint8_t(file[at]) != 0xFF) {
            ++at; // entropy-coded data, or a stuffed FF 00 inside it
            continue;
        }
        const auto marker = std::uint8_t(file[at + 1]);
        if (marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7)) {
            // A repeated FF is padding, so only one byte is skipped and the second can still begin
            // a marker.
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0xD8 || marker == 0xD9) {
            segments.push_back({marker, {}});
            at += 2;
            continue;
        }
        // The length includes its own two bytes: 00 10 means 16, so 14 bytes of payload.
        const int length = std::uint8_t(file[at + 2]) << 8 | std::uint8_t(file[at + 3]);
        segments.push_back({marker, file.mid(at + 4, length - 2)});
        at += 2 + length;
    }
    return segments;
}

} // namespace quoralis::test
