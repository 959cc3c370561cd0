/*
 * Decodes a JPEG top to bottom in one pass, either feeding a sampler the rows it asks for or
 * building a small upright preview. readHeader() comes first, because the size and the metadata it
 * keeps are used by the later steps. After it, feed() or readPreview() starts the reader, takes
 * rows in rising order and finishes it.
 */
#include "convert/JpegRoad.h"

#include "convert/UprightImage.h"
#include "raster/AppError.h"
#include "raster/StampSampler.h"

#include <vector>

namespace quoralis {

namespace {

// The largest reduction the inverse DCT offers that still leaves the preview box filled.
int previewScale(QSize picture, QSize box)
{
    // One side covering the box is enough, since the fit keeps the aspect ratio and can't come out
    // larger than that side allows. For 1600x1200 in a 256x256 box, 8 gives 200x150, too small
    // both ways, and 4 gives 400x300, so 4 is returned.
    for (int denominator : {8, 4, 2})
        if (picture.width() / denominator >= box.width() ||
            picture.height() / denominator >= box.height())
            return denominator;
    return 1;
}

} // namespace

JpegRoad::JpegRoad(const QString& path, const StopRequest& stop)
    : m_file(path), m_reader(m_file.descriptor(), stop)
{
}

PictureHeader JpegRoad::readHeader()
{
    m_reader.readHeader();
    m_metadata = m_reader.metadata();
    return PictureHeader{m_reader.width(), m_reader.height(), m_metadata.orientation};
}

void JpegRoad::feed(StampSampler& sampler)
{
    m_reader.start();
    std::vector<std::uint8_t> row(std::size_t(m_reader.outputWidth()) * 3);
    std::uint8_t* const target = row.data();
    const bool skips = m_reader.skipsExactly();
    // The decoder can't go back, so the rows must come in rising order without repeats. After row
    // 0, a need for row 5 skips four rows, or decodes them into the same buffer where skipping
    // isn't exact.
    for (const int y : sampler.rowsNeeded()) {
        while (!skips && m_reader.nextRow() < y)
            m_reader.readRows(&target, 1);
        if (m_reader.nextRow() < y)
            m_reader.skipRows(y - m_reader.nextRow());
        m_reader.readRows(&target, 1);
        sampler.takeRow(y, target);
    }
    // The last row is decoded, so that the whole file is read as a full decode reads it and
    // fails where that fails (a skip to the end would stop reading at once).
    const int last = m_reader.outputHeight() - 1;
    if (m_reader.nextRow() <= last) {
        if (skips && m_reader.nextRow() < last)
            m_reader.skipRows(last - m_reader.nextRow());
        while (m_reader.nextRow() <= last)
            m_reader.readRows(&target, 1);
    }
    m_reader.finish();
}

SrgbConversion JpegRoad::colourConversion() const
{
    return SrgbConversion::fromIccProfile(m_metadata.iccProfile);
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
    const Orientation orientation = m_metadata.orientation;
    const QSize upright = swapsSides(orientation) ? stored.size().transposed() : stored.size();
    // A 5000x1 picture would fit a 256-wide box with height 0, so each side is kept at 1 or more.
    return turnedUpright(stored, orientation)
        .scaled(upright.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)),
                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace quoralis
