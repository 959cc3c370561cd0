/*
 * Chooses a reader by file extension and drives it in a fixed order: header first, then rows or a
 * small preview. Both load() and preview() get a new road from roadFor(), so nothing carries over
 * from one call to the next. They part on failure: load() lets exceptions reach its caller, while
 * preview() has failureOf() turn them into text for its result.
 */
#include "convert/PictureLoader.h"

#include "convert/BmpRoad.h"
#include "convert/HeifRoad.h"
#include "convert/JpegRoad.h"
#include "convert/QtImageRoad.h"
#include "convert/SrgbConversion.h"
#include "raster/AppError.h"
#include "raster/LocalFileName.h"
#include "raster/Logging.h"
#include "raster/StampSampler.h"

#include <QElapsedTimer>
#include <QStringList>

#include <new>
#include <sys/stat.h>

namespace quoralis {

QString PictureLoader::extensionOf(const QString& path)
{
    // Without a slash lastIndexOf() gives -1, so the name starts at 0.
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name does not count: in "/a.b/photo" the name starts at 5 and the last dot
    // is at 2, so the result is empty. A missing dot (-1) fails the same test.
    return dot >= nameStart ? path.mid(dot) : QString();
}

bool PictureLoader::reads(const QString& path)
{
    // Upper case, to match the toUpper() below. Keep the list in step with the extensions
    // roadFor() accepts.
    static const QStringList extensions = {QStringLiteral(".JPG"),  QStringLiteral(".JPEG"),
                                           QStringLiteral(".BMP"),  QStringLiteral(".HEIC"),
                                           QStringLiteral(".HEIF"), QStringLiteral(".AVIF"),
                                           QStringLiteral(".PNG"),  QStringLiteral(".WEBP"),
                                           QStringLiteral(".TIF"),  QStringLiteral(".TIFF")};
    return extensions.contains(extensionOf(path).toUpper());
}

std::unique_ptr<PictureRoad> PictureLoader::roadFor(const QString& path, const StopRequest& stop)
{
    struct stat status {};
    // Checked before the extension, so a folder called "x.jpg" is still reported as a folder. If
    // stat() fails, the choice goes on and the road reports the file when it cannot open it.
    if (stat(localFileName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode))
        throw AppError::folderNotPicture(path);
    const QString extension = extensionOf(path).toUpper();
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (extension == QLatin1String(name))
                return true;
        return false;
    };
    if (is({".JPG", ".JPEG"}))
        return std::make_unique<JpegRoad>(path, stop);
    if (is({".BMP"}))
        return std::make_unique<BmpRoad>(path, stop);
    if (is({".HEIC", ".HEIF", ".AVIF"}))
        return std::make_unique<HeifRoad>(path, stop);
    if (is({".PNG"}))
        return std::make_unique<QtImageRoad>(path, QtImageRoad::Format::Png, stop);
    if (is({".WEBP"}))
        return std::make_unique<QtImageRoad>(path, QtImageRoad::Format::Webp, stop);
    if (is({".TIF", ".TIFF"}))
        return std::make_unique<QtImageRoad>(path, QtImageRoad::Format::Tiff, stop);
    if (is({".ICO", ".WMF", ".EMF"}))
        throw AppError::notABitmap();
    // mid(1) drops the dot and keeps the user's own case; a name without an extension gives an
    // empty string.
    throw AppError::unknownExtension(extensionOf(path).mid(1));
}

FittedPicture PictureLoader::load(const QString& path, const StopRequest& stop)
{
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<PictureRoad> road = roadFor(path, stop);
    const PictureHeader header = road->readHeader();
    qCInfo(lcLoading) << "reading" << path << header.width << "x" << header.height << "orientation"
                      << int(header.orientation);
    // The sampler takes the stored size, before any turning, together with the orientation.
    StampSampler sampler(header.width, header.height, header.orientation);
    road->feed(sampler);
    qCInfo(lcLoading) << "fitted" << sampler.rowsNeeded().size() << "rows in" << clock.elapsed()
                      << "ms";
    const QSize stored(header.width, header.height);
    FittedPicture fitted{sampler.takeStamp(), sampler.takeInset(),
                         swapsSides(header.orientation) ? stored.transposed() : stored};
    // The fits only pick pixels, so turning the fitted pictures into sRGB gives the pixels that
    // turning the whole picture would.
    const SrgbConversion colours = road->colourConversion();
    if (colours.changesPixels())
        qCInfo(lcLoading) << "converting from" << colours.sourceDescription() << "to sRGB";
    colours.apply(fitted.stamp);
    colours.apply(fitted.inset);
    return fitted;
}

PicturePreviewImage PictureLoader::preview(const QString& path, QSize box, const StopRequest& stop)
{
    PicturePreviewImage preview;
    try {
        const std::unique_ptr<PictureRoad> road = roadFor(path, stop);
        const PictureHeader header = road->readHeader();
        const QSize stored(header.width, header.height);
        // Set before the pixels are read, so a picture that fails later still reports its size
        // beside the error.
        preview.size = swapsSides(header.orientation) ? stored.transposed() : stored;
        preview.image = road->readPreview(box);
    } catch (...) {
        preview.error = failureOf(path).message();
    }
    return preview;
}

AppError PictureLoader::failureOf(const QString& path)
{
    try {
        // Rethrows the exception being handled to sort it by type; with none in flight, this would
        // terminate the program.
        throw;
    } catch (const AppError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        // Must precede the std::exception handler, which would also catch bad_alloc.
        return AppError::outOfMemory();
    } catch (const StopRequest::Stopped&) {
        // Leaves preview() too, since the throw starts inside its catch block.
        throw;
    } catch (const std::exception& fault) {
        return AppError::internalError(path, QString::fromLocal8Bit(fault.what()));
    } catch (...) {
        return AppError::internalError(path, QStringLiteral("unknown"));
    }
}

} // namespace quoralis
