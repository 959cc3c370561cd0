#include "export/StampFile.h"

#include "convert/AtomicFile.h"
#include "convert/PatchJfifDensity.h"
#include "convert/TBmpToJpeg.h"
#include "raster/AppError.h"
#include "raster/TBitmap.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include <cmath>

namespace quoralis {

namespace {

QByteArray jpegBytes(const TBitmap& stamp)
{
    QByteArray bytes = TBmpToJpeg::encode(stamp);
    patchJfifDensityInMemory(
        std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), size_t(bytes.size())),
        StampFile::dotsPerInch, StampFile::dotsPerInch);
    return bytes;
}

// PNG and TIFF through Qt's writers, which keep the density in the format's own field: PNG's
// pHYs in dots per metre (11811, the nearest to 300 dpi), TIFF's resolution in dots per inch.
QByteArray losslessBytes(const TBitmap& stamp, const char* format, const QString& path)
{
    QImage image = stamp.image().convertToFormat(QImage::Format_RGB888);
    const int dotsPerMetre = int(std::lround(StampFile::dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // TIFF's LZW: lossless, and read by every TIFF reader.
    if (qstrcmp(format, "tiff") == 0)
        writer.setCompression(1);
    if (!writer.write(image))
        throw AppError::cannotCreateFile(path);
    return bytes;
}

} // namespace

StampFile::Type StampFile::typeFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Type::Png;
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        return Type::Tiff;
    return Type::Jpeg;
}

void StampFile::save(const TBitmap& stamp, const QString& path)
{
    switch (typeFor(path)) {
    case Type::Png:
        AtomicFile::write(path, losslessBytes(stamp, "png", path));
        return;
    case Type::Tiff:
        AtomicFile::write(path, losslessBytes(stamp, "tiff", path));
        return;
    case Type::Jpeg:
        AtomicFile::write(path, jpegBytes(stamp));
        return;
    }
}

} // namespace quoralis
