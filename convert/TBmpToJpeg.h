#pragma once

#include <QByteArray>
#include <QString>

namespace quoralis {

class TBitmap;

// Encodes a surface as a baseline JPEG: quality 90, floating-point DCT, YCbCr 4:2:0, JFIF 1.01.
class TBmpToJpeg {
public:
    const TBitmap* Image = nullptr; // the surface to encode
    QString JpegFile;               // the file to write

    // Writes the encoding of Image to JpegFile, replacing it whole or not at all.
    // Throws AppError: "Cannot create file %s" or "JPEG error #%d".
    void Execute();

    // The bytes libjpeg writes for the surface; empty for a surface without pixels.
    static QByteArray encode(const TBitmap& bitmap);
};

} // namespace quoralis
