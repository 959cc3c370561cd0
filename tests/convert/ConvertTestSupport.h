#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace quoralis::test {

// The picture of a file written by TJpegToBmp, as RGB888 rows top first. Every header field and
// padding byte is checked against the uncompressed 24-bit layout; on a mismatch the test fails
// and the image is null.
QImage readBmp24(const QByteArray& file);

// Runs one of the libjpeg-turbo tools (cjpeg, djpeg); the test fails when it cannot run.
bool runTool(const QString& program, const QStringList& arguments);

// The picture djpeg decodes from a JPEG file with the converter's settings: floating-point
// inverse DCT, and grey quantised to 236 levels with Floyd-Steinberg dithering.
QImage decodeWithDjpeg(const QString& jpegPath, bool grey, const QString& workFolder);

// The message of the AppError that action throws, or "" when it throws none.
QString errorOf(const std::function<void()>& action);

// A JPEG file's segments in order: marker (0xD8 for SOI, 0xC0 for SOF0 ...) and the bytes after
// its length field. The entropy-coded data after an SOS segment is skipped.
struct JpegSegment {
    std::uint8_t marker;
    QByteArray payload;
};
std::vector<JpegSegment> jpegSegments(const QByteArray& file);

} // namespace quoralis::test
