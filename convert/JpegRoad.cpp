#include "convert/JpegRoad.h"

#include "convert/BmpBandWriter.h"
#include "convert/JpegMetadata.h"
#include "convert/MappedFile.h"
#include "convert/SplitJpegDecode.h"
#include "convert/SplitProgressiveDecode.h"
#include "convert/TJpegToBmp.h"
#include "convert/UnnamedTemporaryFile.h"
#include "convert/UprightImage.h"
#include "raster/BmpHeader.h"
#include "raster/BmpRowPicker.h"
#include "raster/BmpSource.h"
#include "raster/Logging.h"
#include "raster/StampSampler.h"

#include <algorithm>
#include <vector>

namespace quoralis {

namespace {

// A JPEG's orientation and profile lie in the segments before its first scan; a profile may
// span up to 255 segments, about 16 MB. Nothing past this is looked at.
constexpr std::size_t metadataBytes = std::size_t(32) << 20;

// The largest reduction the inverse DCT offers that still leaves the preview box filled.
int previewScale(QSize picture, QSize box)
{
    for (int denominator : {8, 4, 2})
        if (picture.width() / denominator >= box.width() ||
            picture.height() / denominator >= box.height())
            return denominator;
    return 1;
}

} // namespace

JpegRoad::JpegRoad(const QString& path, const StopRequest& stop)
    : m_file(path), m_stop(stop), m_reader(m_file.descriptor(), stop), m_path(path)
{
}

PictureHeader JpegRoad::readHeader()
{
    {
        const MappedFile head(m_file, m_path, metadataBytes);
        PictureMetadata metadata = readJpegMetadata(head.bytes());
        m_orientation = metadata.orientation;
        m_iccProfile = std::move(metadata.iccProfile);
        m_heightOffset = jpegFrameHeightOffset(head.bytes());
    }
    m_reader.readHeader();
    return PictureHeader{m_reader.width(), m_reader.height(), m_orientation};
}

void JpegRoad::feed(StampSampler& sampler)
{
    const UnnamedTemporaryFile temporary;
    BmpBandWriter writer(temporary.descriptor(), m_reader.width(), m_reader.height(),
                         [&](int error) { return temporary.writeError(error); });
    const std::vector<int>& rows = sampler.rowsNeeded();
    if (const int split =
            SplitProgressiveDecode::splitRow(m_reader, rows, m_file.size(), m_heightOffset);
        split > 0) {
        SplitProgressiveDecode::run(m_reader, m_file.descriptor(), m_heightOffset, writer, rows,
                                    split, m_stop);
    } else {
        m_reader.start();
        if (const int split = SplitJpegDecode::splitRow(m_reader, rows); split > 0)
            SplitJpegDecode::run(m_reader, m_file.descriptor(), writer, rows, split, m_stop);
        else
            TJpegToBmp::decode(m_reader, writer, rows);
    }

    const BmpSource bmp = BmpSource::fromFile(temporary.descriptor(), writer.fileBytes());
    BmpRowPicker::pick(
        bmp, BmpHeader::read(bmp), sampler.rowsNeeded(),
        [&](int y, const std::uint8_t* bgr) { sampler.takeRow(y, bgr); }, m_stop);
}

SrgbConversion JpegRoad::colourConversion() const
{
    return SrgbConversion::fromIccProfile(m_iccProfile);
}

QImage JpegRoad::readPreview(QSize box)
{
    m_reader.startPreview(previewScale(QSize(m_reader.width(), m_reader.height()), box),
                          previewMemoryLimit);
    QImage stored(m_reader.outputWidth(), m_reader.outputHeight(), QImage::Format_BGR888);
    if (stored.isNull())
        throw AppError::outOfMemory();
    for (int y = 0; y < stored.height(); ++y) {
        std::uint8_t* row = stored.scanLine(y);
        m_reader.readRows(&row, 1);
    }
    m_reader.finish();
    const bool swaps = swapsSides(m_orientation);
    const QSize upright = swaps ? stored.size().transposed() : stored.size();
    return turnedUpright(stored, m_orientation)
        .scaled(upright.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)),
                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace quoralis
