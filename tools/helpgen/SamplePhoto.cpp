/*
 * Paints a fixed landscape from back to front: sky and sun, two rows of hills, then the lake and
 * its glints. Later shapes cover earlier ones, so the order matters. Sky and lake meet at the
 * horizon and together fill the whole image, which starts out uninitialised.
 */
#include "tools/helpgen/SamplePhoto.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quoralis::helpgen {

namespace {

constexpr int width = 1160;
constexpr int height = 660;
constexpr int horizon = 430;

// A row of hills whose crest rises and falls smoothly across the picture.
QPainterPath hills(int base, const std::initializer_list<QPointF>& crest)
{
    QPainterPath path(QPointF(0, base));
    QPointF previous(0, base);
    for (const QPointF& point : crest) {
        // Both control points sit halfway across, each level with its own end, so the crest is
        // flat at every point and joins without a corner. From (0, 300) to (180, 250) they are
        // (90, 300) and (90, 250).
        const double middle = (previous.x() + point.x()) / 2;
        path.cubicTo(middle, previous.y(), middle, point.y(), point.x(), point.y());
        previous = point;
    }
    // One row below the horizon, so no gap shows there; the lake is painted over it.
    path.lineTo(width, horizon + 1);
    path.lineTo(0, horizon + 1);
    path.closeSubpath();
    return path;
}

} // namespace

QImage SamplePhoto::draw()
{
    QImage photo(width, height, QImage::Format_RGB32);
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(38, 74, 140));
    sky.setColorAt(0.6, QColor(240, 150, 90));
    sky.setColorAt(1, QColor(252, 214, 130));
    painter.fillRect(0, 0, width, horizon, sky);
    painter.setBrush(QColor(255, 236, 170));
    painter.drawEllipse(QPointF(760, 190), 62, 62);

    painter.setBrush(QColor(92, 70, 110));
    painter.drawPath(hills(300, {{180, 250}, {420, 330}, {640, 280}, {900, 340}, {1160, 290}}));
    painter.setBrush(QColor(46, 84, 60));
    painter.drawPath(
        hills(380, {{150, 350}, {330, 400}, {560, 370}, {820, 410}, {1000, 360}, {1160, 390}}));

    QLinearGradient lake(0, horizon, 0, height);
    lake.setColorAt(0, QColor(236, 160, 100));
    lake.setColorAt(0.3, QColor(70, 96, 150));
    lake.setColorAt(1, QColor(24, 40, 80));
    painter.fillRect(0, horizon, width, height - horizon, lake);
    // The sun's path on the water.
    painter.setBrush(QColor(255, 226, 150, 150));
    // Each bar starts 3 further right and is 6 narrower, so all stay centred on x = 760: first 710
    // to 810, last 734 to 786.
    for (int i = 0; i < 9; ++i)
        painter.drawRect(QRectF(760 - 50 + i * 3, horizon + 12 + i * 22, 100 - i * 6, 5));
    return photo;
}

} // namespace quoralis::helpgen
