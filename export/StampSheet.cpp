#include "export/StampSheet.h"

#include "raster/AppError.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

namespace quoralis {

namespace {

// Thin enough to disappear under a cut, thick enough for any printer to print.
constexpr double markWidth = 0.25; // points

} // namespace

StampSheet::StampSheet(const std::vector<QImage>& stamps, bool cropMarks) : m_cropMarks(cropMarks)
{
    // The PDF engine would convert any other format on every placing; once is enough.
    for (const QImage& stamp : stamps)
        m_stamps.push_back(stamp.convertToFormat(QImage::Format_RGB32));
}

int StampSheet::filledCount(int stamps, int perPage)
{
    return perPage <= 0 ? stamps : pageCount(stamps, perPage) * perPage;
}

int StampSheet::pageCount(int count, int perPage)
{
    return perPage <= 0 ? 0 : std::max(1, (count + perPage - 1) / perPage);
}

QString StampSheet::describe(int count, int pages, const QString& paper)
{
    // Counted in the plural forms of the user's language; English keeps its own singular.
    const QString stamps =
        count == 1 ? QCoreApplication::translate("StampSheet", "1 stamp of 49.1 × 27.9 mm")
                   : QCoreApplication::translate("StampSheet", "%n stamps of 49.1 × 27.9 mm",
                                                 nullptr, count);
    if (pages <= 1)
        return QCoreApplication::translate("StampSheet", "%1 on %2").arg(stamps, paper);
    return QCoreApplication::translate("StampSheet", "%1 on %n pages of %2", nullptr, pages)
        .arg(stamps, paper);
}

void StampSheet::paint(QPagedPaintDevice& device, int count) const
{
    QPageLayout page = device.pageLayout();
    const SheetLayout layout(page);
    if (layout.perPage() == 0)
        throw AppError(
            QCoreApplication::translate("StampSheet", "Not even one stamp fits on the paper %1.")
                .arg(page.pageSize().name()));
    // Drawn from the paper's corner: the printable area's corner is rounded to a device pixel,
    // which would move every stamp off the stamp pixels' grid.
    if (page.mode() != QPageLayout::FullPageMode) {
        page.setMode(QPageLayout::FullPageMode);
        device.setPageLayout(page);
        page = device.pageLayout();
    }
    QPainter painter;
    if (!painter.begin(&device))
        throw AppError(
            QCoreApplication::translate("StampSheet", "The sheet could not be printed."));
    // In points, whatever the device's resolution.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    if (page.mode() != QPageLayout::FullPageMode) {
        const QMarginsF margins = page.margins(QPageLayout::Point);
        painter.translate(-margins.left(), -margins.top());
    }
    painter.setPen(QPen(Qt::black, markWidth, Qt::SolidLine, Qt::FlatCap));
    for (int index = 0; index < count && !m_stamps.empty(); ++index) {
        const int onPage = index % layout.perPage();
        if (index > 0 && onPage == 0)
            device.newPage();
        const QRectF place = layout.place(onPage);
        painter.drawImage(place, m_stamps[size_t(index) % m_stamps.size()]);
        if (m_cropMarks)
            for (const QLineF& mark : SheetLayout::cropMarks(place))
                painter.drawLine(mark);
    }
    if (!painter.end())
        throw AppError(
            QCoreApplication::translate("StampSheet", "The sheet could not be printed."));
}

} // namespace quoralis
