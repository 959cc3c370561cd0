// JPEG bytes down the program's road: a JPEG file, its header and metadata checked, the stamp's
// rows decoded and fitted, and its preview; and the whole-picture converter TJpegToBmp with
// BmpDecoder reading its BMP file.
#include "convert/JpegReader.h"
#include "convert/PictureLoader.h"
#include "convert/TJpegToBmp.h"
#include "raster/AppError.h"
#include "raster/BmpDecoder.h"
#include "raster/RegularFile.h"

#include <QDir>
#include <QTemporaryFile>

#include <cstdio>

// The scratch files in memory where there is such a folder: on ext4, a file cut to nothing and
// written again is flushed to disk when closed, which would slow each run a hundredfold.
static QString scratchFolder()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                     : QDir::tempPath();
}

// Pictures over 100,000 pixels only take longer, through the same code: they are left out so
// that each run stays short.
static bool smallPicture(const QString& path)
{
    try {
        const quoralis::RegularFile file(path);
        quoralis::JpegReader reader(file.descriptor());
        reader.readHeader();
        return std::int64_t(reader.width()) * reader.height() <= 100 * 1000;
    } catch (const quoralis::AppError&) {
        return true; // the road reports it
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryFile jpeg(scratchFolder() + QStringLiteral("/quoralis-fuzz-XXXXXX.jpg"));
    static QTemporaryFile bmp(scratchFolder() + QStringLiteral("/quoralis-fuzz-XXXXXX.bmp"));
    if (!(jpeg.isOpen() || jpeg.open()) || !(bmp.isOpen() || bmp.open()))
        return 0;
    jpeg.resize(0);
    jpeg.seek(0);
    jpeg.write(reinterpret_cast<const char*>(data), qint64(size));
    jpeg.flush();
    if (!smallPicture(jpeg.fileName()))
        return 0;
    try {
        quoralis::PictureLoader::load(jpeg.fileName());
    } catch (const quoralis::AppError&) {
    }
    quoralis::PictureLoader::preview(jpeg.fileName(), QSize(180, 180),
                                     quoralis::StopRequest::never());
    bmp.resize(0);
    try {
        quoralis::TJpegToBmp::convert(jpeg.fileName(), bmp);
        quoralis::BmpDecoder::decodeFile(bmp.fileName());
    } catch (const quoralis::AppError&) {
    }
    return 0;
}
