#include "export/SheetLayout.h"

#include "raster/StampGeometry.h"

#include <algorithm>
#include <cmath>

namespace quoralis {

namespace {

// A crop mark starts this far from the stamp's corner and is this long: within the gap it stays
// half a millimetre away from the next stamp.
constexpr double markOffset = 0.5 * SheetLayout::pointsPerMillimetre;
constexpr double markLength = 1.0 * SheetLayout::pointsPerMillimetre;

// Lengths in stamp pixels. A hair of tolerance keeps a printable area given in millimetres from
// losing a pixel it has to rounding.
int pixelsFloor(double points)
{
    return int(std::floor(points / SheetLayout::pointsPerPixel + 1e-6));
}

int pixelsCeil(double points)
{
    return int(std::ceil(points / SheetLayout::pointsPerPixel - 1e-6));
}

// How many stamps of a size fit along a length with the gap between them.
int fitting(int length, int stamp)
{
    return std::max(0, (length + SheetLayout::gapPixels) / (stamp + SheetLayout::gapPixels));
}

// The start of a run of the given extent, centred on the paper and moved into the printable span.
int centred(double paper, int extent, int printableStart, int printableEnd)
{
    const int start = int(std::lround((paper / SheetLayout::pointsPerPixel - extent) / 2));
    return std::clamp(start, printableStart, std::max(printableStart, printableEnd - extent));
}

} // namespace

SheetLayout::SheetLayout(const QPageLayout& page)
    : SheetLayout(
          page.fullRect(QPageLayout::Point).size(),
          page.fullRect(QPageLayout::Point).marginsRemoved(page.margins(QPageLayout::Point)))
{
}

SheetLayout::SheetLayout(QSizeF paper, QRectF printable)
{
    const int left = pixelsCeil(printable.left()), right = pixelsFloor(printable.right());
    const int top = pixelsCeil(printable.top()), bottom = pixelsFloor(printable.bottom());
    m_columns = fitting(right - left, quoralis::stampWidth);
    m_rows = fitting(bottom - top, quoralis::stampHeight);
    if (perPage() == 0) {
        m_columns = m_rows = 0;
        return;
    }
    const int width = m_columns * (quoralis::stampWidth + gapPixels) - gapPixels;
    const int height = m_rows * (quoralis::stampHeight + gapPixels) - gapPixels;
    m_origin = QPoint(centred(paper.width(), width, left, right),
                      centred(paper.height(), height, top, bottom));
}

QRectF SheetLayout::place(int index) const
{
    const int column = index % m_columns;
    const int row = index / m_columns;
    const QPoint corner = m_origin + QPoint(column * (quoralis::stampWidth + gapPixels),
                                            row * (quoralis::stampHeight + gapPixels));
    return QRectF(corner.x() * pointsPerPixel, corner.y() * pointsPerPixel, stampWidth,
                  stampHeight);
}

std::vector<QLineF> SheetLayout::cropMarks(const QRectF& stamp)
{
    std::vector<QLineF> marks;
    for (const QPointF corner :
         {stamp.topLeft(), stamp.topRight(), stamp.bottomLeft(), stamp.bottomRight()}) {
        // Outward from this corner, along each of its two edges.
        const double x = corner.x() == stamp.left() ? -1.0 : 1.0;
        const double y = corner.y() == stamp.top() ? -1.0 : 1.0;
        marks.emplace_back(corner + QPointF(x * markOffset, 0),
                           corner + QPointF(x * (markOffset + markLength), 0));
        marks.emplace_back(corner + QPointF(0, y * markOffset),
                           corner + QPointF(0, y * (markOffset + markLength)));
    }
    return marks;
}

} // namespace quoralis
