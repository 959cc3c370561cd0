#pragma once

#include "tests/support/JpegSegments.h"
#include "tests/support/TestData.h"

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

} // namespace quoralis::test
