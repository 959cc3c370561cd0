#include "convert/PictureLoader.h"

#include "convert/HeifPictureReader.h"
#include "convert/JpegMetadata.h"
#include "convert/MappedFile.h"
#include "convert/QtPictureReader.h"
#include "convert/SrgbConversion.h"
#include "convert/TJpegToBmp.h"
#include "raster/AppError.h"
#include "raster/BmpDecoder.h"
#include "raster/Logging.h"
#include "raster/StampFitter.h"
#include "raster/StampSampler.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryFile>

namespace quoralis {

namespace {

// A JPEG's orientation and profile lie in the segments before its first scan; a profile may
// span up to 255 segments, about 16 MB. Nothing past this is looked at.
constexpr std::size_t jpegMetadataBytes = std::size_t(32) << 20;

bool isJpeg(const QString& extension)
{
    return extension == QLatin1String(".JPG") || extension == QLatin1String(".JPEG");
}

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

// Fits a picture held whole. One stored as seen goes through the fitter exactly as always;
// a turned one is sampled through its orientation instead of being turned first.
FittedPicture fitWhole(const TBitmap& picture, const PictureMetadata& metadata,
                       const std::function<void()>& letEventsRun)
{
    FittedPicture fitted;
    if (metadata.orientation == Orientation::Normal) {
        StampFitter::fit(picture, fitted.stamp, fitted.inset, letEventsRun);
    } else {
        StampSampler sampler(picture.Width(), picture.Height(), metadata.orientation);
        letEventsRun();
        letEventsRun();
        for (int y : sampler.rowsNeeded())
            sampler.takeRow(y, picture.scanLine(y));
        fitted = {sampler.takeStamp(), sampler.takeInset()};
        letEventsRun();
        letEventsRun();
    }
    const SrgbConversion colours = SrgbConversion::fromIccProfile(metadata.iccProfile);
    if (colours.changesPixels())
        qCInfo(lcLoading) << "converting from" << colours.sourceDescription() << "to sRGB";
    colours.apply(fitted.stamp);
    colours.apply(fitted.inset);
    return fitted;
}

} // namespace

QString PictureLoader::extensionOf(const QString& path)
{
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= nameStart ? path.mid(dot) : QString();
}

bool PictureLoader::reads(const QString& path)
{
    static const QStringList extensions = {QStringLiteral(".JPG"),  QStringLiteral(".JPEG"),
                                           QStringLiteral(".BMP"),  QStringLiteral(".HEIC"),
                                           QStringLiteral(".HEIF"), QStringLiteral(".AVIF"),
                                           QStringLiteral(".PNG"),  QStringLiteral(".WEBP"),
                                           QStringLiteral(".TIF"),  QStringLiteral(".TIFF")};
    return extensions.contains(extensionOf(path).toUpper());
}

TBitmap PictureLoader::load(const QString& path)
{
    const QString extension = extensionOf(path).toUpper();
    if (isJpeg(extension))
        return loadJpeg(path);
    if (extension == QLatin1String(".BMP"))
        return BmpDecoder::decodeFile(path);
    if (extension == QLatin1String(".ICO") || extension == QLatin1String(".WMF") ||
        extension == QLatin1String(".EMF"))
        throw AppError::notABitmap();
    throw AppError::unknownExtension(extensionOf(path).mid(1));
}

FittedPicture PictureLoader::fit(const QString& path, const std::function<void()>& letEventsRun)
{
    const QString extension = extensionOf(path).toUpper();
    if (extension == QLatin1String(".HEIC") || extension == QLatin1String(".HEIF") ||
        extension == QLatin1String(".AVIF"))
        return HeifPictureReader::fit(path);
    if (extension == QLatin1String(".PNG"))
        return QtPictureReader::fit(path, QtPictureReader::Format::Png);
    if (extension == QLatin1String(".WEBP"))
        return QtPictureReader::fit(path, QtPictureReader::Format::Webp);
    if (extension == QLatin1String(".TIF") || extension == QLatin1String(".TIFF"))
        return QtPictureReader::fit(path, QtPictureReader::Format::Tiff);
    PictureMetadata metadata;
    if (isJpeg(extension)) {
        const MappedFile file(path);
        metadata = readJpegMetadata(file.head(jpegMetadataBytes));
        qCInfo(lcLoading) << "JPEG orientation" << int(metadata.orientation) << "profile of"
                          << metadata.iccProfile.size() << "bytes";
    }
    const TBitmap picture = load(path);
    qCInfo(lcLoading) << "read" << picture.Width() << "x" << picture.Height();
    return fitWhole(picture, metadata, letEventsRun);
}

} // namespace quoralis
