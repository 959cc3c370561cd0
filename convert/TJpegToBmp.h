#pragma once

#include "raster/StopRequest.h"

#include <QString>

#include <span>
#include <vector>

class QFileDevice;

namespace quoralis {

class BmpBandWriter;
class JpegReader;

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

    // Decodes the picture of a started reader into the writer's file, band by band. Given rows
    // (ascending), only those are written, the others left black, and only those decoded in full
    // where the reader can skip the others exactly. Then reads the JPEG file to its end.
    static void decode(JpegReader& reader, BmpBandWriter& writer,
                       const std::vector<int>& onlyRows = {});

    // Decodes the given rows (ascending, from the reader's next row on) of a started reader that
    // can skip exactly, passing over the rows between. With readToEnd the picture's last row is
    // decoded too and the file read to its end, failing where a full decode fails.
    static void decodeChosen(JpegReader& reader, BmpBandWriter& writer, std::span<const int> rows,
                             bool readToEnd);
};

} // namespace quoralis
