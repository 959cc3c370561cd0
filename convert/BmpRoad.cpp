/*
 * Reads a BMP file in two steps: readHeader() must come first, because feed() and readPreview()
 * both use the header it stores. Each of those two then names the picture rows it wants and
 * receives them one at a time through a callback, with the stop request passed along.
 */
#include "convert/BmpRoad.h"

#include "raster/BmpRowPicker.h"
#include "raster/StampSampler.h"

#include <algorithm>

namespace quoralis {

// The source is built from the file's descriptor, so m_file has to be initialised before it. The
// stop request is held by reference and must outlive this object.
BmpRoad::BmpRoad(const QString& path, const StopRequest& stop)
    : m_file(path), m_source(BmpSource::fromFile(m_file.descriptor(), m_file.size())), m_stop(stop)
{
}

PictureHeader BmpRoad::readHeader()
{
    m_header = BmpHeader::read(m_source);
    return PictureHeader{m_header->width, m_header->height, Orientation::Normal};
}

void BmpRoad::feed(StampSampler& sampler)
{
    BmpRowPicker::pick(
        m_source, *m_header, sampler.rowsNeeded(),
        [&](int y, const std::uint8_t* bgr) { sampler.takeRow(y, bgr); }, m_stop);
}

QImage BmpRoad::readPreview(QSize box)
{
    // Nearest neighbour from the rows and columns under the preview's pixel centres.
    const QSize size = QSize(m_header->width, m_header->height)
                           .scaled(box, Qt::KeepAspectRatio)
                           .expandedTo(QSize(1, 1));
    QImage preview(size, QImage::Format_RGB888);
    std::vector<int> rows(std::size_t(size.height()));
    std::vector<int> columns(std::size_t(size.width()));
    // Ten picture rows shown in four give rows 1, 3, 6 and 8. The 64-bit products cannot overflow,
    // and the result stays below the picture's height.
    for (int y = 0; y < size.height(); ++y)
        rows[std::size_t(y)] = int((2LL * y + 1) * m_header->height / (2LL * size.height()));
    for (int x = 0; x < size.width(); ++x)
        columns[std::size_t(x)] = int((2LL * x + 1) * m_header->width / (2LL * size.width()));
    std::vector<int> distinct = rows;
    // The rows never decrease, so equal ones are neighbours and unique() removes every repeat.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    BmpRowPicker::pick(
        m_source, *m_header, distinct,
        [&](int stored, const std::uint8_t* bgr) {
            // An enlarged preview shows one picture row several times, so all its matching lines
            // are filled.
            for (int y = 0; y < size.height(); ++y) {
                if (rows[std::size_t(y)] != stored)
                    continue;
                std::uint8_t* out = preview.scanLine(y);
                for (int x = 0; x < size.width(); ++x) {
                    const std::uint8_t* in = bgr + 3 * std::size_t(columns[std::size_t(x)]);
                    // The picker hands over blue first, while RGB888 stores red first.
                    out[3 * x] = in[2];
                    out[3 * x + 1] = in[1];
                    out[3 * x + 2] = in[0];
                }
            }
        },
        m_stop);
    return preview;
}

} // namespace quoralis
