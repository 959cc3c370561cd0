#include "convert/PictureLoader.h"

#include "convert/BmpRoad.h"
#include "convert/JpegRoad.h"
#include "raster/AppError.h"
#include "raster/Logging.h"
#include "raster/StampSampler.h"

#include <QElapsedTimer>

namespace quoralis {

QString PictureLoader::extensionOf(const QString& path)
{
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= nameStart ? path.mid(dot) : QString();
}

std::unique_ptr<PictureRoad> PictureLoader::roadFor(const QString& path, const StopRequest& stop)
{
    const QString extension = extensionOf(path).toUpper();
    if (extension == QLatin1String(".JPG") || extension == QLatin1String(".JPEG"))
        return std::make_unique<JpegRoad>(path, stop);
    if (extension == QLatin1String(".BMP"))
        return std::make_unique<BmpRoad>(path, stop);
    if (extension == QLatin1String(".ICO") || extension == QLatin1String(".WMF") ||
        extension == QLatin1String(".EMF"))
        throw AppError::notABitmap();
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
    StampSampler sampler(header.width, header.height, header.orientation);
    road->feed(sampler);
    qCInfo(lcLoading) << "fitted" << sampler.rowsNeeded().size() << "rows in" << clock.elapsed()
                      << "ms";
    const QSize stored(header.width, header.height);
    return FittedPicture{sampler.takeStamp(), sampler.takeInset(),
                         swapsSides(header.orientation) ? stored.transposed() : stored};
}

PicturePreviewImage PictureLoader::preview(const QString& path, QSize box, const StopRequest& stop)
{
    PicturePreviewImage preview;
    try {
        const std::unique_ptr<PictureRoad> road = roadFor(path, stop);
        const PictureHeader header = road->readHeader();
        const QSize stored(header.width, header.height);
        preview.size = swapsSides(header.orientation) ? stored.transposed() : stored;
        preview.image = road->readPreview(box);
    } catch (const AppError& error) {
        preview.error = error.message();
    } catch (const std::bad_alloc&) {
        preview.error = AppError::outOfMemory().message();
    }
    return preview;
}

} // namespace quoralis
