// JPEG bytes down the program's road: a JPEG file, TJpegToBmp, the BMP file, BmpDecoder.
#include "convert/JpegReader.h"
#include "convert/TJpegToBmp.h"
#include "raster/AppError.h"
#include "raster/BmpDecoder.h"

#include <QDir>
#include <QTemporaryFile>

#include <cstdio>

// Scratch files in memory where there is such a folder: on ext4, a file cut to nothing and
// written again is flushed to disk when closed, which would slow each run a hundredfold.
static QString scratchTemplate()
{
    const QString folder =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return folder + QStringLiteral("/quoralis-fuzz-XXXXXX");
}

// Pictures over 100,000 pixels only take longer, through the same code: they are left out so
// that each run stays short.
static bool smallPicture(const std::uint8_t* data, std::size_t size)
{
    std::FILE* memory = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!memory)
        return true; // nothing to read: the converter reports the empty file
    bool small = true;
    try {
        quoralis::JpegReader reader(memory);
        reader.readHeader();
        small = std::int64_t(reader.width()) * reader.height() <= 100 * 1000;
    } catch (const quoralis::AppError&) {
    }
    std::fclose(memory);
    return small;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryFile jpeg(scratchTemplate());
    static QTemporaryFile bmp(scratchTemplate());
    if (!smallPicture(data, size) || !(jpeg.isOpen() || jpeg.open()) ||
        !(bmp.isOpen() || bmp.open()))
        return 0;
    jpeg.resize(0);
    jpeg.seek(0);
    jpeg.write(reinterpret_cast<const char*>(data), qint64(size));
    jpeg.flush();
    bmp.resize(0);
    try {
        quoralis::TJpegToBmp::convert(jpeg.fileName(), bmp);
        quoralis::BmpDecoder::decodeFile(bmp.fileName());
    } catch (const quoralis::AppError&) {
    }
    return 0;
}
