#include "convert/TJpegToBmp.h"

#include "convert/BmpBandWriter.h"
#include "convert/JpegReader.h"
#include "raster/AppError.h"
#include "raster/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace quoralis {

namespace {

// Bands of about a megabyte: large writes, while the decoder's and the band's memory stay a
// few megabytes whatever the picture's size.
constexpr qsizetype bandBytes = 1 << 20;
constexpr int maxBandRows = 64;

// Decodes every row into the file, band by band.
void decodeAll(JpegReader& reader, BmpBandWriter& writer)
{
    const int height = reader.outputHeight();
    const qsizetype stride = writer.rowStride();
    const int bandRows =
        int(std::clamp<qsizetype>(bandBytes / stride, 1, std::min(maxBandRows, height)));
    // Zeroed once: the decoder never writes the padding at the end of each row.
    std::vector<std::uint8_t> band(std::size_t(stride) * bandRows);
    std::vector<std::uint8_t*> rows(bandRows);
    for (int top = 0; top < height;) {
        const int count = std::min(bandRows, height - top);
        // The band is kept in file order, so the picture's top row goes to its last slot.
        for (int i = 0; i < count; ++i)
            rows[i] = band.data() + std::size_t(count - 1 - i) * stride;
        reader.readRows(rows.data(), count);
        writer.writeBand(top, count, band.data());
        top += count;
    }
}

} // namespace

void TJpegToBmp::Execute()
{
    QFile::remove(BmpFile);
    QFile bmp(BmpFile);
    if (!bmp.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw AppError::cannotCreateFile(BmpFile);
    convert(JpegFile, bmp);
}

void TJpegToBmp::convert(const QString& jpegPath, QFileDevice& bmpOut)
{
    const RegularFile jpeg(jpegPath);
    try {
        JpegReader reader(jpeg.descriptor());
        reader.readHeader();
        reader.start();
        bmpOut.flush();
        const QString bmpName = bmpOut.fileName();
        BmpBandWriter writer(bmpOut.handle(), reader.width(), reader.height(),
                             [&](int) { return AppError::cannotCreateFile(bmpName); });
        decodeAll(reader, writer);
        reader.finish();
    } catch (...) {
        // A picture that could not be decoded leaves no partial BMP behind, only an empty file.
        bmpOut.resize(0);
        throw;
    }
}

} // namespace quoralis
