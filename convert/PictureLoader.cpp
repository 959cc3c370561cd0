#include "convert/PictureLoader.h"

#include "convert/TJpegToBmp.h"
#include "raster/AppError.h"
#include "raster/BmpDecoder.h"

#include <QDir>
#include <QTemporaryFile>

namespace quoralis {

namespace {

TBitmap loadJpeg(const QString& path)
{
    // A private file (unique name, created exclusively, readable by the user alone) that the
    // destructor removes on every path.
    QTemporaryFile bmp(QDir::temp().filePath(QStringLiteral("quoralis-XXXXXX.bmp")));
    if (!bmp.open())
        throw AppError::cannotCreateFile(bmp.fileTemplate());
    TJpegToBmp::convert(path, bmp);
    bmp.close();
    return BmpDecoder::decodeFile(bmp.fileName());
}

} // namespace

QString PictureLoader::extensionOf(const QString& path)
{
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= nameStart ? path.mid(dot) : QString();
}

TBitmap PictureLoader::load(const QString& path)
{
    const QString extension = extensionOf(path).toUpper();
    if (extension == QLatin1String(".JPG") || extension == QLatin1String(".JPEG"))
        return loadJpeg(path);
    if (extension == QLatin1String(".BMP"))
        return BmpDecoder::decodeFile(path);
    if (extension == QLatin1String(".ICO") || extension == QLatin1String(".WMF") ||
        extension == QLatin1String(".EMF"))
        throw AppError::notABitmap();
    throw AppError::unknownExtension(extensionOf(path).mid(1));
}

} // namespace quoralis
