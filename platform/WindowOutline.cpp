/*
 * Keeps one union of rounded rectangles in three forms. Each addRoundRect call extends the pixel
 * region and the curved path, then derives the interior afresh by drawing the path into an alpha
 * image and collecting its runs of full coverage.
 */
#include "platform/WindowOutline.h"

#include "platform/RoundRectRegion.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace quoralis {

namespace {

constexpr int fullCoverage = 255;

// The pixels an anti-aliased fill of the path covers completely.
QRegion whollyCovered(const QPainterPath& path)
{
    const QRect bounds = path.boundingRect().toAlignedRect();
    if (bounds.isEmpty())
        return {};
    QImage coverage(bounds.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    // The image starts at the bounds' corner, so the path is shifted there; the rectangles below
    // add the corner back.
    painter.translate(-bounds.topLeft());
    painter.fillPath(path, Qt::black);
    painter.end();

    QRegion region;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* row = coverage.constScanLine(y);
        const uchar* const end = row + coverage.width();
        // Coverage 0, 255, 255, 80, 255 gives two rectangles: two pixels wide at offset 1, and one
        // wide at offset 4.
        for (const uchar* run = std::find(row, end, fullCoverage); run != end;) {
            const uchar* runEnd = std::find_if(run, end, [](uchar c) { return c != fullCoverage; });
            region += QRect(bounds.left() + int(run - row), bounds.top() + y, int(runEnd - run), 1);
            run = std::find(runEnd, end, fullCoverage);
        }
    }
    return region;
}

} // namespace

void WindowOutline::addRoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                                 int ellipseHeight)
{
    m_region += roundRectRegion(left, top, right, bottom, ellipseWidth, ellipseHeight);
    if (right <= left || bottom <= top)
        return;
    const int width = right - left, height = bottom - top;
    // Every rectangle runs the same way round, so the winding rule paints their union.
    m_edge.setFillRule(Qt::WindingFill);
    m_edge.addRoundedRect(QRectF(left, top, width, height),
                          std::clamp(ellipseWidth, 0, width) / 2.0,
                          std::clamp(ellipseHeight, 0, height) / 2.0);
    // Taken from the whole path, since a pixel that two rectangles each cover in part can be whole
    // in their union.
    m_interior = whollyCovered(m_edge);
}

} // namespace quoralis
