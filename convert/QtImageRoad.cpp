/*
 * Decodes one picture through a single Qt reader and either feeds its rows to a sampler or scales
 * it down for a preview. readHeader() has to run first: it sets the orientation and the size, and
 * attaches the device that readFrame() later decodes from. feed() and readPreview() both get their
 * frame from readFrame(), which checks it against that size. For PNG and TIFF the colour
 * conversion is settled only in feed(), once the frame exists, so colourConversion() is final
 * after that call.
 */
#include "convert/QtImageRoad.h"

#include "convert/ChunkMetadata.h"
#include "convert/PictureBytes.h"
#include "convert/RgbRows.h"
#include "convert/SrgbConversion.h"
#include "convert/TiffDirectory.h"
#include "convert/UprightImage.h"
#include "raster/AppError.h"
#include "raster/Logging.h"
#include "raster/PictureLimits.h"
#include "raster/StampSampler.h"

#include <vector>

namespace quoralis {

namespace {

struct FormatInfo {
    const char* qtName;
    QString shownName;
};

// TIFF leaves the switch and shares the final return, so the function returns a value on every
// path without a default label.
FormatInfo infoOf(QtImageRoad::Format format)
{
    switch (format) {
    case QtImageRoad::Format::Png:
        return {"png", QStringLiteral("PNG")};
    case QtImageRoad::Format::Webp:
        return {"webp", QStringLiteral("WebP")};
    case QtImageRoad::Format::Tiff:
        break;
    }
    return {"tiff", QStringLiteral("TIFF")};
}

Orientation orientationOf(QImageIOHandler::Transformations transformation)
{
    // The flags combine as bits, so each combination needs a case of its own. Flip and a clockwise
    // quarter turn, for example, take (x, y) to (x, h-1-y) and then to (y, x), which is a
    // transposition.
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
// the header, decide instead. Room for the largest picture in the widest format Qt decodes to,
// 16 bytes a pixel (32-bit floating-point RGBA from a TIFF file). The limit is Qt's only one for
// the whole process, shared by the load and the dialogs' preview, so it never changes.
constexpr int allocationLimitMiB = int(PictureLimits::maxPixels * 16 / (1024 * 1024)) + 1;

// Gives the fits the rows they need of a decoded frame, in whatever format Qt decoded it.
void feedRows(const QImage& frame, StampSampler& sampler)
{
    const bool alpha = frame.hasAlphaChannel();
    const QImage::Format rowFormat = alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    const int width = frame.width();
    std::vector<std::uint8_t> bgr(std::size_t(width) * 3);
    for (int y : sampler.rowsNeeded()) {
        // One row, converted alone: the frame itself is never copied.
        QImage row(frame.constScanLine(y), width, 1, frame.bytesPerLine(), frame.format());
        // The wrapped row has only the frame's pixel bytes; without the table, the indexes of a
        // palette picture would have no colours to convert to.
        row.setColorTable(frame.colorTable());
        const QImage converted = row.convertToFormat(rowFormat);
        // Format_RGBA8888 holds colours not scaled by alpha, hence the false passed for
        // premultiplied.
        if (alpha)
            rgbaOverWhiteToBgr(converted.constScanLine(0), bgr.data(), width, false);
        else
            rgbToBgr(converted.constScanLine(0), bgr.data(), width);
        sampler.takeRow(y, bgr.data());
    }
}

} // namespace

// The stop request is kept by reference, so it has to outlive this object.
QtImageRoad::QtImageRoad(const QString& path, Format format, const StopRequest& stop)
    : m_path(path), m_format(format), m_stop(stop), m_file(path)
{
}

PictureHeader QtImageRoad::readHeader()
{
    const FormatInfo info = infoOf(m_format);
    PictureBytes bytes = PictureBytes::fromFile(m_file.descriptor(), m_file.size());
    // TIFF keeps this value, the whole file, because its offsets may point anywhere in it; PNG and
    // WebP replace it with their container's end.
    std::uint64_t end = m_file.size();
    if (m_format == Format::Png) {
        const PngMetadata png = readPngMetadata(bytes);
        m_orientation = png.orientation;
        m_fileHasProfile = png.hasIccProfile;
        end = png.end;
    } else if (m_format == Format::Webp) {
        const WebpMetadata webp = readWebpMetadata(bytes);
        m_orientation = webp.orientation;
        // Built here from the chunk itself; m_fileHasProfile stays false, so feed() does not
        // replace it.
        m_colours = SrgbConversion::fromIccProfile(webp.iccProfile);
        end = webp.end;
    } else {
        checkTiffDirectory(bytes);
        m_fileHasProfile = true; // Qt's TIFF reader takes its colours from the ICC tag alone
    }
    // QImageReader does not own its device, so a member keeps it alive until the decode.
    m_device = std::make_unique<BoundedFileDevice>(m_file.descriptor(), end);
    m_reader.setDevice(m_device.get());
    m_reader.setFormat(info.qtName);
    m_reader.setDecideFormatFromContent(false);
    // Orientation is applied later by this program. If Qt turned the frame too, a 4000 x 3000
    // picture would come back as 3000 x 4000 and fail the size check in readFrame().
    m_reader.setAutoTransform(false);
    m_size = m_reader.size();
    if (!m_size.isValid()) {
        qCWarning(lcLoading) << "Qt cannot read the header of" << m_path << ":"
                             << m_reader.errorString();
        throw AppError::pictureNotReadable(m_path, info.shownName);
    }
    if (!PictureLimits::accepts(m_size.width(), m_size.height()))
        throw AppError::pictureTooLarge(m_size.width(), m_size.height(), m_path);
    // Qt reads the TIFF orientation tag, so this has to wait until the device is attached.
    if (m_format == Format::Tiff)
        m_orientation = orientationOf(m_reader.transformation());
    qCInfo(lcLoading) << info.shownName << "picture" << m_size.width() << "x" << m_size.height()
                      << "orientation" << int(m_orientation);
    return PictureHeader{m_size.width(), m_size.height(), m_orientation};
}

QImage QtImageRoad::readFrame()
{
    m_stop.check();
    QImageReader::setAllocationLimit(allocationLimitMiB);
    QImage frame = m_reader.read();
    m_stop.check();
    if (frame.isNull() || frame.size() != m_size) {
        qCWarning(lcLoading) << "Qt cannot read" << m_path << ":" << m_reader.errorString();
        throw AppError::pictureNotReadable(m_path, infoOf(m_format).shownName);
    }
    return frame;
}

void QtImageRoad::feed(StampSampler& sampler)
{
    const QImage frame = readFrame();
    // The rows are fed unconverted; the caller gets the conversion from colourConversion().
    if (m_fileHasProfile)
        m_colours = SrgbConversion(frame.colorSpace());
    feedRows(frame, sampler);
}

QImage QtImageRoad::readPreview(QSize box)
{
    // Widened before multiplying, as 50000 x 50000 overflows an int. A 4000 x 4000 picture just
    // passes; a larger one returns before anything is decoded.
    if ((long long)m_size.width() * m_size.height() > previewPixelLimit)
        return {};
    const QImage upright = turnedUpright(readFrame(), m_orientation);
    // Turned first, so that the box fits the upright shape: 3000 x 4000 in a 200 x 200 box gives
    // 150 x 200. A 10000 x 10 strip would get height 0, which expandedTo() raises to 1.
    return upright.scaled(upright.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)),
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace quoralis
