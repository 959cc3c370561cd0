#include "convert/TJpegToBmp.h"

#include "convert/BmpBandWriter.h"
#include "convert/JpegReader.h"
#include "raster/AppError.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace quoralis {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePointer = std::unique_ptr<std::FILE, FileCloser>;

// Bands of about a megabyte: large writes, while the decoder's and the band's memory stay a
// few megabytes whatever the picture's size.
constexpr qsizetype bandBytes = 1 << 20;
constexpr int maxBandRows = 64;

FilePointer openJpeg(const QString& path)
{
    // "e": close-on-exec, so that a document viewer started later never inherits the file.
    FilePointer file(std::fopen(QFile::encodeName(path).constData(), "rbe"));
    struct stat info {};
    if (!file || fstat(fileno(file.get()), &info) != 0 || S_ISDIR(info.st_mode))
        throw AppError::cannotOpenFile(path);
    return file;
}

void decode(JpegReader& reader, QFileDevice& bmpOut)
{
    reader.readHeader();
    reader.start();
    const int height = reader.height();
    BmpBandWriter writer(bmpOut, reader.width(), height);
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
    reader.finish();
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
    const FilePointer jpeg = openJpeg(jpegPath);
    try {
        JpegReader reader(jpeg.get());
        decode(reader, bmpOut);
    } catch (...) {
        // A picture that could not be decoded leaves no partial BMP behind, only an empty file.
        bmpOut.resize(0);
        throw;
    }
}

} // namespace quoralis
