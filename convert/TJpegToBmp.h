#pragma once

#include <QString>

class QFileDevice;

namespace quoralis {

// Turns a JPEG file into an uncompressed 24-bit BMP file, decoding at full scale with the
// floating-point inverse DCT and block smoothing.
class TJpegToBmp {
public:
    QString BmpFile;  // the BMP file to write
    QString JpegFile; // the JPEG file to read

    // Replaces BmpFile with the decoded JpegFile. Throws AppError: "Cannot create file %s",
    // "Cannot open file %s", "JPEG error #%d", or the picture size limit.
    void Execute();

    // Decodes the JPEG file into bmpOut, an open, empty, writable file (a private temporary
    // file, say); bmpOut stays open, and is left empty when the JPEG file cannot be decoded.
    // Rows go to the file as they are decoded: the picture is never held in memory whole.
    static void convert(const QString& jpegPath, QFileDevice& bmpOut);
};

} // namespace quoralis
