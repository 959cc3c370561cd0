#include "tools/artgen/IconArt.h"

#include "tools/artgen/ArtPalette.h"
#include "tools/artgen/DrawingHelpers.h"

#include <QLinearGradient>
#include <QPainter>

namespace quoralis::artgen {

namespace {

// The design is laid out on a 48-unit square and scaled to each size.
constexpr qreal DesignSize = 48.0;
constexpr int SmallIconSize = 48;
constexpr int LargeIconSize = 256;

const QRectF StampPaper(2.5, 4.0, 43.0, 40.0);
constexpr int HolesAcross = 9;
constexpr int HolesDown = 8;
constexpr qreal HoleRadius = 1.55;
constexpr qreal FrameInset = 3.8;
constexpr qreal FrameWidth = 0.9;
constexpr qreal NameRiseDegrees = -18.0;
constexpr qreal NameWidth = 31.0;

const QColor PaperTop{64, 140, 236};
const QColor PaperBottom{24, 78, 182};
const QColor FrameColour{210, 230, 255};
const QColor ShadowColour{0, 20, 60, 70};

// The stamp's paper with half-hole notches along each edge.
QPainterPath perforatedPaper()
{
    QPainterPath paper;
    paper.addRect(StampPaper);
    QPainterPath holes;
    const auto addHoles = [&](QPointF from, QPointF to, int count) {
        for (int i = 0; i <= count; ++i) {
            const QPointF centre = from + (to - from) * (qreal(i) / count);
            holes.addEllipse(centre, HoleRadius, HoleRadius);
        }
    };
    addHoles(StampPaper.topLeft(), StampPaper.topRight(), HolesAcross);
    addHoles(StampPaper.bottomLeft(), StampPaper.bottomRight(), HolesAcross);
    addHoles(StampPaper.topLeft(), StampPaper.bottomLeft(), HolesDown);
    addHoles(StampPaper.topRight(), StampPaper.bottomRight(), HolesDown);
    return paper.subtracted(holes);
}

QPainterPath slantedName()
{
    QPainterPath name = textOutline(artFont(SansFamily, 12, true), ProductWordmark, QPointF(0, 0));
    const QRectF bounds = name.boundingRect();
    QTransform place;
    place.translate(StampPaper.center().x(), StampPaper.center().y());
    place.rotate(NameRiseDegrees);
    place.scale(NameWidth / bounds.width(), NameWidth / bounds.width());
    place.translate(-bounds.center().x(), -bounds.center().y());
    return place.map(name);
}

QImage icon(int size)
{
    QImage image = transparentCanvas(size, size);
    QPainter painter(&image);
    useSmoothRendering(painter);
    painter.scale(size / DesignSize, size / DesignSize);

    const QPainterPath paper = perforatedPaper();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ShadowColour);
    painter.drawPath(paper.translated(0.6, 1.0));

    QLinearGradient fill(0, StampPaper.top(), 0, StampPaper.bottom());
    fill.setColorAt(0.0, PaperTop);
    fill.setColorAt(1.0, PaperBottom);
    painter.setBrush(fill);
    painter.drawPath(paper);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(FrameColour, FrameWidth));
    painter.drawRect(StampPaper.adjusted(FrameInset, FrameInset, -FrameInset, -FrameInset));

    const QPainterPath name = slantedName();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 30, 90, 110));
    painter.drawPath(name.translated(0.3, 0.6));
    painter.setBrush(White);
    painter.drawPath(name);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

PictureList IconArt::draw()
{
    return {
        {QStringLiteral("icon"), icon(SmallIconSize)},
        {QStringLiteral("icon256"), icon(LargeIconSize)},
    };
}

} // namespace quoralis::artgen
