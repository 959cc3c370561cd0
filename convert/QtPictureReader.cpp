/*
 * Turns a picture file into two small fitted pictures in one call, with all its state in local
 * variables apart from Qt's process-wide allocation limit. fit() gathers orientation and colour
 * facts, checks the size in the header, decodes the whole frame, and lets feed() pass the needed
 * rows to a sampler. The sampler's two results are converted to sRGB at the very end. Orientation
 * and colours come from different places for each format, so the order of the steps matters.
 */
#include "convert/QtPictureReader.h"

#include "convert/ChunkMetadata.h"
#include "convert/MappedFile.h"
#include "convert/RgbRows.h"
#include "convert/SrgbConversion.h"
#include "raster/AppError.h"
#include "raster/Logging.h"
#include "raster/PictureLimits.h"
#include "raster/StampSampler.h"

#include <QImageReader>

#include <vector>

namespace quoralis {

namespace {

struct FormatInfo {
    const char* qtName;
    QString shownName;
};

FormatInfo infoOf(QtPictureReader::Format format)
{
    switch (format) {
    case QtPictureReader::Format::Png:
        return {"png", QStringLiteral("PNG")};
    case QtPictureReader::Format::Webp:
        return {"webp", QStringLiteral("WebP")};
    case QtPictureReader::Format::Tiff:
        break;
    }
    return {"tiff", QStringLiteral("TIFF")};
}

Orientation orientationOf(QImageIOHandler::Transformations transformation)
{
    // A mirror followed by a clockwise quarter turn takes (x, y) to (w-1-x, y) and then to (h-1-y,
    // w-1-x), the transverse case. Combinations without a case, including no transformation, count
    // as Normal.
    switch (int(transformation)) {
    case QImageIOHandler::TransformationMirror:
        return Orientation::MirrorHorizontal;
    case QImageIOHandler::TransformationRotate180:
        return Orientation::Rotate180;
    case QImageIOHandler::TransformationFlip:
        return Orientation::MirrorVertical;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return Orientation::Transpose;
    case QImageIOHandler::TransformationRotate90:
        return Orientation::Rotate90;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return Orientation::Transverse;
    case QImageIOHandler::TransformationRotate270:
        return Orientation::Rotate270;
    default:
        return Orientation::Normal;
    }
}

// Qt refuses by default to decode pictures over 128 MB; the program's own limits, checked on
// the header, decide instead. Room for the largest picture at 8 bytes a pixel (16-bit RGBA).
constexpr int allocationLimitMiB = int(PictureLimits::maxPixels * 8 / (1024 * 1024)) + 1;

// Gives the fits the rows they need of a decoded frame, in whatever format Qt decoded it.
void feed(const QImage& frame, StampSampler& sampler)
{
    const bool alpha = frame.hasAlphaChannel();
    // Opaque pictures take the three-byte format and skip the blending over white.
    const QImage::Format rowFormat = alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    const int width = frame.width();
    std::vector<std::uint8_t> bgr(std::size_t(width) * 3);
    for (int y : sampler.rowsNeeded()) {
        // One row, converted alone: the frame itself is never copied.
        QImage row(frame.constScanLine(y), width, 1, frame.bytesPerLine(), frame.format());
        // Palette rows need the frame's colours, which the wrapped row does not carry by itself.
        row.setColorTable(frame.colorTable());
        // Whatever the decoded format, such as 16-bit, grey or palette, the row now has 8-bit
        // channels in the order the helpers below expect.
        const QImage converted = row.convertToFormat(rowFormat);
        if (alpha)
            rgbaOverWhiteToBgr(converted.constScanLine(0), bgr.data(), width, false);
        else
            rgbToBgr(converted.constScanLine(0), bgr.data(), width);
        sampler.takeRow(y, bgr.data());
    }
}

} // namespace

FittedPicture QtPictureReader::fit(const QString& path, Format format)
{
    const FormatInfo info = infoOf(format);
    Orientation orientation = Orientation::Normal;
    bool fileHasProfile = false;
    // The default keeps every pixel, which is what a WebP file without a profile ends up with.
    SrgbConversion colours;
    {
        // The mapping lasts only for this block; what is needed later goes into the variables
        // outside it, and Qt then opens the path by itself.
        const MappedFile file(path);
        if (format == Format::Png) {
            const PngMetadata png = readPngMetadata(file.bytes());
            orientation = png.orientation;
            fileHasProfile = png.hasIccProfile;
        } else if (format == Format::Webp) {
            const PictureMetadata webp = readWebpMetadata(file.bytes());
            orientation = webp.orientation;
            colours = SrgbConversion::fromIccProfile(webp.iccProfile);
        } else {
            fileHasProfile = true; // Qt's TIFF reader takes its colours from the ICC tag alone
        }
    }

    QImageReader reader(path, info.qtName);
    reader.setDecideFormatFromContent(false);
    // The sampler receives the orientation and the frame as stored; a frame already turned by Qt
    // would be turned twice.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid()) {
        qCWarning(lcLoading) << "Qt cannot read the header of" << path << ":"
                             << reader.errorString();
        throw AppError::pictureNotReadable(path, info.shownName);
    }
    if (!PictureLimits::accepts(size.width(), size.height()))
        throw AppError::pictureTooLarge(size.width(), size.height());
    // PNG and WebP keep the orientation read from their metadata above.
    if (format == Format::Tiff)
        orientation = orientationOf(reader.transformation());
    qCInfo(lcLoading) << info.shownName << "picture" << size.width() << "x" << size.height()
                      << "orientation" << int(orientation);

    // Has to precede read(), which enforces it. The limit's + 1 makes up for the division dropping
    // its remainder: 48 million pixels at 8 bytes are 366.2 MiB, so 367 are allowed.
    QImageReader::setAllocationLimit(allocationLimitMiB);
    const QImage frame = reader.read();
    // Also refuses a frame whose size differs from the header's, since only the header's size was
    // checked against the limits.
    if (frame.isNull() || frame.size() != size) {
        qCWarning(lcLoading) << "Qt cannot read" << path << ":" << reader.errorString();
        throw AppError::pictureNotReadable(path, info.shownName);
    }
    // Qt attaches the colour space to the decoded frame, so this cannot be done earlier.
    if (fileHasProfile)
        colours = SrgbConversion(frame.colorSpace());

    // Width and height are those of the stored frame, before turning. All rows must be fed before
    // the stamp and inset are taken.
    StampSampler sampler(frame.width(), frame.height(), orientation);
    feed(frame, sampler);
    FittedPicture fitted{sampler.takeStamp(), sampler.takeInset()};
    // Guards only the log line; apply() itself returns at once when nothing changes.
    if (colours.changesPixels())
        qCInfo(lcLoading) << "converting from" << colours.sourceDescription() << "to sRGB";
    colours.apply(fitted.stamp);
    colours.apply(fitted.inset);
    return fitted;
}

} // namespace quoralis
